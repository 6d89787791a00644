#!/usr/bin/env python3
"""Fails when a source file includes a header of a folder above its own.

The order is the line "Folder order:" of docs/architecture.md, lowest first; a folder may
include its own headers and those of folders below it. Usage: include_order.py SOURCE_DIR
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
doc = (root / "docs" / "architecture.md").read_text(encoding="utf-8")
line = next((l for l in doc.splitlines() if l.startswith("Folder order:")), None)
if line is None:
    sys.exit("docs/architecture.md has no line starting with 'Folder order:'")
order = re.findall(r"`([a-z_]+)/?`", line)
rank = {folder: i for i, folder in enumerate(order)}

include = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/')
problems = []
for folder in order:
    base = root / folder
    if not base.is_dir():
        continue
    for path in sorted(base.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        for number, text in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            m = include.match(text)
            if not m:
                continue
            target = m.group(1)
            if target in rank and rank[target] > rank[folder]:
                problems.append(f"{path.relative_to(root)}:{number}: {folder}/ includes {target}/, "
                                f"which lies above it")
for folder in rank:
    pass
unknown = sorted(p.name for p in root.iterdir()
                 if p.is_dir() and any(p.glob("*.cpp")) and p.name not in rank
                 and p.name not in ("tests", "bench", "tools", "build") and not p.name.startswith("."))
if unknown:
    problems.append("code folders missing from the folder order: " + ", ".join(unknown))
print("\n".join(problems) if problems else f"include order holds for {', '.join(order)}")
sys.exit(1 if problems else 0)

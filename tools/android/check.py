#!/usr/bin/env python3
"""Checks the phone build without the Android SDK or NDK.

1. The NDK CMake (android/app/src/main/cpp/CMakeLists.txt) configures for each ABI the Gradle
   build asks for, against tools/android/stub-toolchain.cmake with stand-ins for the third-party
   libraries; configuring fails when a folder or file it names is missing.
2. Every path the Gradle build and the CMake file name exists: the CMake file, the Java sources,
   the assets folder, the folders and desktop-only files of the CMake file.
3. The manifest asks for what the game needs and no more: landscape, OpenGL ES 3.0 required, the
   vibration permission only, the activity it names exists as a Java class on SDL's activity.

Usage: check.py <repository root> [<scratch folder>]
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ANDROID_NS = "{http://schemas.android.com/apk/res/android}"
failures = []


def fail(message):
    failures.append(message)
    print("FAIL  " + message)


def ok(message):
    print("ok    " + message)


def cmake_list(text, name):
    match = re.search(r"set\(" + name + r"\s+(.*?)\)", text, re.S)
    return match.group(1).split() if match else []


def check_cmake(root, scratch, abis):
    cmake_file = os.path.join(root, "android/app/src/main/cpp/CMakeLists.txt")
    text = open(cmake_file, encoding="utf-8").read()
    folders = cmake_list(text, "CONTRAIL_FOLDERS")
    desktop_only = cmake_list(text, "CONTRAIL_DESKTOP_ONLY")
    if not folders:
        fail("the NDK CMake lists no folders")
    for folder in folders:
        if not os.path.isdir(os.path.join(root, folder)):
            fail("the NDK CMake names a folder that does not exist: " + folder)
    for f in desktop_only:
        if not os.path.isfile(os.path.join(root, f)):
            fail("the NDK CMake leaves out a file that does not exist: " + f)
    # Every code folder of the desktop build is in the phone build too.
    desktop = open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8").read()
    game = re.search(r"set\(CONTRAIL_GAME_FOLDERS\s+(.*?)\)", desktop, re.S)
    expected = {"progress", "app"} | set(game.group(1).split() if game else [])
    expected |= {"platform/" + d for d in os.listdir(os.path.join(root, "platform"))
                 if os.path.isdir(os.path.join(root, "platform", d))}
    for folder in sorted(expected - set(folders)):
        fail("the desktop build's folder %s is missing from the phone build" % folder)
    for abi in abis:
        build = os.path.join(scratch, abi)
        shutil.rmtree(build, ignore_errors=True)
        command = ["cmake", "-S", os.path.dirname(cmake_file), "-B", build, "-G", "Ninja",
                   "-DCMAKE_TOOLCHAIN_FILE=" + os.path.join(root, "tools/android/stub-toolchain.cmake"),
                   "-DANDROID_ABI=" + abi, "-DCONTRAIL_ANDROID_CHECK=ON"]
        run = subprocess.run(command, capture_output=True, text=True)
        if run.returncode != 0:
            fail("the NDK CMake does not configure for %s:\n%s%s" % (abi, run.stdout, run.stderr))
            continue
        ninja = open(os.path.join(build, "build.ninja"), encoding="utf-8").read()
        sources = sorted(set(re.findall(r"\$\s*(/\S+?\.cpp)\b", ninja)) | set(re.findall(r" (/\S+?\.cpp)\b", ninja)))
        missing = [s for s in sources if not os.path.isfile(s)]
        for s in missing:
            fail("%s: the phone build compiles a file that does not exist: %s" % (abi, s))
        for f in desktop_only:
            if os.path.join(root, f) in sources:
                fail("%s: the desktop-only file %s is compiled" % (abi, f))
        if not any(s.endswith("/platform/host/JniHost.cpp") for s in sources):
            fail("%s: the JNI host is not in the phone build" % abi)
        ok("the NDK CMake configures for %s with %d sources" % (abi, len(sources)))


def check_gradle(root):
    app = os.path.join(root, "android/app")
    gradle = open(os.path.join(app, "build.gradle"), encoding="utf-8").read()
    abis = re.findall(r'"(arm64-v8a|armeabi-v7a|x86|x86_64)"', gradle)
    if sorted(abis) != ["arm64-v8a", "armeabi-v7a"]:
        fail("the Gradle build should build arm64-v8a and armeabi-v7a, it builds %s" % abis)
    cmake_path = re.search(r'path\s+"([^"]+)"', gradle)
    if not cmake_path or not os.path.isfile(os.path.join(app, cmake_path.group(1))):
        fail("the Gradle build's CMake path does not exist")
    assets = re.search(r'assets\.srcDirs\s*=\s*\["([^"]+)"\]', gradle)
    if not assets or not os.path.isdir(os.path.join(app, assets.group(1), "scenes")):
        fail("the Gradle build's assets are not the content folder")
    for settings in ("settings.gradle", "build.gradle", "gradle.properties"):
        if not os.path.isfile(os.path.join(root, "android", settings)):
            fail("android/%s is missing" % settings)
    ok("the Gradle build names paths that exist and the two ABIs")
    return abis


def check_manifest(root):
    manifest = os.path.join(root, "android/app/src/main/AndroidManifest.xml")
    tree = ET.parse(manifest).getroot()
    permissions = [p.get(ANDROID_NS + "name") for p in tree.iter("uses-permission")]
    if permissions != ["android.permission.VIBRATE"]:
        fail("the only permission should be VIBRATE, the manifest asks for %s" % permissions)
    gles = [f for f in tree.iter("uses-feature") if f.get(ANDROID_NS + "glEsVersion")]
    if len(gles) != 1 or int(gles[0].get(ANDROID_NS + "glEsVersion"), 16) != 0x30000 or \
            gles[0].get(ANDROID_NS + "required") != "true":
        fail("the manifest should require OpenGL ES 3.0")
    activities = list(tree.iter("activity"))
    if len(activities) != 1:
        fail("the manifest should have one activity")
    else:
        activity = activities[0]
        if "landscape" not in (activity.get(ANDROID_NS + "screenOrientation") or "").lower():
            fail("the activity is not landscape")
        name = activity.get(ANDROID_NS + "name")
        java = os.path.join(root, "android/app/src/main/java", *name.split(".")) + ".java"
        if not os.path.isfile(java):
            fail("the activity %s has no source at %s" % (name, java))
        elif "extends SDLActivity" not in open(java, encoding="utf-8").read():
            fail("the activity %s is not on SDL's activity" % name)
    ok("the manifest: landscape, OpenGL ES 3.0 required, the vibration permission only")


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    root = os.path.abspath(sys.argv[1])
    scratch = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp(prefix="contrail-android-")
    abis = check_gradle(root)
    check_manifest(root)
    check_cmake(root, scratch, abis or ["arm64-v8a"])
    print("%d problem(s)" % len(failures) if failures else "the phone build checks out")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

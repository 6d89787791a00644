"""Scene objects as plain dictionaries in the engine's scene-file layout, and a writer whose
output is byte for byte the same on every run."""
from jsonfile import dumps, num, vec  # noqa: F401  (the writer shared by every generator)
from sceneobj import comp, obj  # noqa: F401  (scene objects shared by every generator)

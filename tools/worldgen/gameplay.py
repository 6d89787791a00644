"""The scene's actors around the world: sky, level set-up, the player craft, cameras and HUD."""
import world as W
from scene import comp, obj


def sky():
    # Clear midday by default; each level's preset writes over it when the scene starts.
    return obj("Sky", components=[
        comp("Sky", atmosphere={"brightness": 1.5, "fogginess": 0.1}, clouds={"coverage": 0.45}),
        comp("SkyChangeWithLevel", _sky="Sky", rain=[]),
    ])


def level_set_up():
    return obj("GameController", components=[
        comp("CheckForLevelsInPlay",
             pos=[f"StartMarkers/pos{i}" for i in range(len(W.MARKERS))],
             levelToBeLoaded=[f"Levels/Level{n}" for n in range(1, 41)],
             TerrainLevel19="TerrainLevel19", SeaCarrierEnv="SeaCarrierEnv", parkingEnv="parkingEnv"),
    ])


def objects():
    return [sky(), level_set_up()]

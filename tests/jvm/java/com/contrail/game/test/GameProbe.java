package com.contrail.game.test;

/** The game, as the bridge test's library (tests/jvm/BridgeProbe.cpp) exposes it to Java. */
final class GameProbe {
    private GameProbe() {}

    /** Loads the first bridge scene with the JNI host over activity; true when the bridge is live and out of test mode. */
    static native boolean start(Object activity, String contentRoot);
    /** One frame of the game, on the calling (game) thread. */
    static native void frame();
    /** A bridge operation, "name" or "name:argument"; its answer as text. */
    static native String call(String operation);
    static native void loadScene(String name);
    /** The reward callbacks that ran so far, by request name, comma-separated. */
    static native String rewards();
    /** Game-services completions so far: "name ok|failed Result", comma-separated. */
    static native String completions();
    /** Reward and completion callbacks that ran off the game thread or outside a frame. */
    static native int rewardsOffTheFrame();
    /** The game's log lines since the last call. */
    static native String takeLog();
    /** The game's safe area: "x,y wxh" in pixels from the bottom-left. */
    static native String safeArea();
    static native void stop();
}

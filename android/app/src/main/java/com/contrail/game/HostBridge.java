package com.contrail.game;

/**
 * The game's end of the host bridge. The host activity calls {@link #sendMessage} to answer the
 * game ("RewardSuccess" once a rewarded video was watched to its end). It may do so from any
 * thread: the game takes the message on its own thread at the start of its next frame.
 */
public final class HostBridge {
    private HostBridge() {}

    /** Hands a message (a method name of the game's receiver, such as "RewardSuccess") to the game. */
    public static native void sendMessage(String method);

    /**
     * Answers the game-services request numbered request (signIn, reportProgress, reportScore);
     * result is the game's code: 0 NotLoggedIn, 1 Success, 2 AchievementSubmitFailed,
     * 3 AchievementAlreadySubmitted, 4 ScoreSubmitFailed.
     */
    public static native void gameServicesDone(int request, boolean ok, int result);

    /** The screen's safe area, as insets in pixels from each edge (notches, rounded corners). */
    public static native void setSafeArea(int left, int top, int right, int bottom);
}

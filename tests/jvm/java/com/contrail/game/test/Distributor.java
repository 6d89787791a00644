package com.contrail.game.test;

import com.contrail.game.HostBridge;

import java.util.ArrayList;
import java.util.List;

/**
 * Plays the distributor's host activity: it answers the game's calls with its own values, notes
 * every call, and finishes a requested video only when the test says so, from its own thread, as
 * an advert SDK does. It has no openNativeIcon (hosts differ) and its moreGame throws.
 */
public class Distributor {
    final List<String> calls = new ArrayList<>();
    int videosRequested = 0;

    public void openVideo() { note("openVideo"); videosRequested++; }
    public String getChannel() { note("getChannel"); return "huawei"; }
    public void changeState(int state) { note("changeState " + state); }
    public void wuchu() { note("wuchu"); }
    public void exit() { note("exit"); }
    public void moreGame() { note("moreGame"); throw new IllegalStateException("no store app"); }
    public void clickYS() { note("clickYS"); }
    public void showTip(String text) { note("showTip " + text); }
    public void closeNativeIcon() { note("closeNativeIcon"); }
    public int getStatus() { note("getStatus"); return 3; }
    public boolean getAdProj() { note("getAdProj"); return false; }
    public boolean getReward() { note("getReward"); return true; }
    public int getAge() { note("getAge"); return 12; }
    public int getPlan() { note("getPlan"); return 2; }

    // Game services: the player signs in when asked; requests are answered when the test says.
    boolean signedIn = false;
    int lastRequest = 0;

    public boolean isSignedIn() { note("isSignedIn"); return signedIn; }
    public void signIn(int request) { note("signIn"); lastRequest = request; }
    public void reportProgress(String achievement, double percent, int request) {
        note("reportProgress " + achievement + " " + percent);
        lastRequest = request;
    }
    public void reportScore(String leaderboard, long score, int request) {
        note("reportScore " + leaderboard + " " + score);
        lastRequest = request;
    }
    public void showAchievements() { note("showAchievements"); }
    public void showLeaderboards() { note("showLeaderboards"); }

    /** The SDK answers the last request from its own thread. */
    void answer(boolean ok, int result) throws InterruptedException {
        int request = lastRequest;
        Thread sdk = new Thread(() -> HostBridge.gameServicesDone(request, ok, result), "services-sdk");
        sdk.start();
        sdk.join();
    }

    private synchronized void note(String call) { calls.add(call); }

    synchronized List<String> takeCalls() {
        List<String> taken = new ArrayList<>(calls);
        calls.clear();
        return taken;
    }

    /** The video was watched to its end: the SDK's thread tells the game, and is done before this returns. */
    void finishVideo() throws InterruptedException {
        Thread sdk = new Thread(() -> HostBridge.sendMessage("RewardSuccess"), "advert-sdk");
        sdk.start();
        sdk.join();
    }
}

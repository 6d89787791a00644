package com.contrail.game.test;

import com.contrail.game.HostBridge;

import java.util.List;
import java.util.Objects;

/**
 * The host bridge inside a real JVM: the game library built on desktop, the JNI host over a Java
 * activity, and the distributor's answers and rewards. Arguments: the game library and the
 * content folder holding the bridge scenes. Exits 1 when a check fails.
 */
public final class HostBridgeTest {
    private static int failures = 0;
    private static final Distributor host = new Distributor();

    public static void main(String[] args) throws Exception {
        if (args.length != 2) {
            System.err.println("usage: HostBridgeTest <game library> <content folder>");
            System.exit(2);
        }
        System.load(args[0]);
        check("the bridge starts on the host, out of test mode", GameProbe.start(host, args[1]));
        GameProbe.frame();
        check("it says so as it starts", GameProbe.takeLog().contains("Constant Start"));

        everyCallReachesTheHost();
        answersAreTheHosts();
        aRewardArrivesOnTheGameThreadAtTheNextFrame();
        onlyTheLastRequestIsPaid();
        aRewardThatNeverComesPaysNothing();
        aRewardAfterASceneChangeGoesNowhere();
        aHostThatThrowsOrLacksAMethodDoesNotStopTheGame();
        theSafeAreaArrivesAtTheNextFrame();
        gameServicesGoThroughTheActivity();

        GameProbe.stop();
        System.out.println(failures == 0 ? "all host bridge checks passed" : failures + " host bridge check(s) failed");
        System.exit(failures == 0 ? 0 : 1);
    }

    static void everyCallReachesTheHost() {
        host.takeCalls();
        GameProbe.call("changeState:8");
        GameProbe.call("wuchu");
        GameProbe.call("exit");
        GameProbe.call("clickYS");
        // Chinese and a character outside the BMP survive both ways.
        GameProbe.call("showTip:加时间 ✈ 🛩");
        GameProbe.call("closeNativeIcon");
        GameProbe.call("openVideo:first");
        expect("void calls arrive in order with their argument",
                List.of("changeState 8", "wuchu", "exit", "clickYS", "showTip 加时间 ✈ 🛩", "closeNativeIcon", "openVideo"),
                host.takeCalls());
    }

    static void answersAreTheHosts() {
        expect("channel", "huawei", GameProbe.call("getChannel"));
        expect("status", "3", GameProbe.call("getStatus"));
        expect("advert project flag", "false", GameProbe.call("getAdProj"));
        expect("reward availability", "true", GameProbe.call("getReward"));
        expect("age", "12", GameProbe.call("getAge"));
        expect("plan", "2", GameProbe.call("getPlan"));
        expect("each answer asked the host once",
                List.of("getChannel", "getStatus", "getAdProj", "getReward", "getAge", "getPlan"), host.takeCalls());
    }

    static void aRewardArrivesOnTheGameThreadAtTheNextFrame() throws InterruptedException {
        GameProbe.frame();
        expect("no reward before the video ends", "", GameProbe.rewards());
        host.finishVideo();
        expect("the SDK's thread does not run the reward", "", GameProbe.rewards());
        GameProbe.frame();
        expect("the next frame pays the request", "first", GameProbe.rewards());
        check("and pays it on the game thread, inside the frame", GameProbe.rewardsOffTheFrame() == 0);
        check("the game heard of it", GameProbe.takeLog().contains("RewardSuccess"));
        GameProbe.frame();
        expect("once", "first", GameProbe.rewards());
        host.finishVideo();
        GameProbe.frame();
        expect("a repeated success pays the last request again", "first,first", GameProbe.rewards());
    }

    static void onlyTheLastRequestIsPaid() throws InterruptedException {
        GameProbe.call("openVideo:replaced");
        GameProbe.call("openVideo:second");
        host.finishVideo();
        GameProbe.frame();
        expect("two requests and one success pay the second, once", "first,first,second", GameProbe.rewards());
    }

    static void aRewardThatNeverComesPaysNothing() {
        int before = host.videosRequested;
        GameProbe.call("openVideo:withheld");
        check("the host was asked for the video", host.videosRequested == before + 1);
        for (int i = 0; i < 600; i++) GameProbe.frame();  // ten seconds of play, no success
        expect("a video never finished pays nothing", "first,first,second", GameProbe.rewards());
    }

    static void aRewardAfterASceneChangeGoesNowhere() throws InterruptedException {
        GameProbe.call("openVideo:menu");
        GameProbe.loadScene("BridgeLevel");
        GameProbe.frame();
        GameProbe.frame();
        expect("the new scene's bridge is the instance", "level", cachedChannelOfNewBridge());
        host.finishVideo();
        GameProbe.frame();
        expect("a success for the old scene's request pays nothing in the new scene", "first,first,second",
                GameProbe.rewards());
        GameProbe.call("openVideo:level");
        host.finishVideo();
        GameProbe.frame();
        expect("a request in the new scene is paid", "first,first,second,level", GameProbe.rewards());
        check("every reward ran on the game thread inside a frame", GameProbe.rewardsOffTheFrame() == 0);
        host.takeCalls();
    }

    // The new scene's bridge starts with the channel cached as "level" in its scene; the host's
    // answer replaces it, so read it from the log line the bridge writes before asking.
    static String cachedChannelOfNewBridge() {
        GameProbe.takeLog();
        GameProbe.call("getChannel");
        String log = GameProbe.takeLog();
        return log.contains("getChannel：level") ? "level" : log;
    }

    static void aHostThatThrowsOrLacksAMethodDoesNotStopTheGame() {
        GameProbe.takeLog();
        GameProbe.call("moreGame");
        String log = GameProbe.takeLog();
        check("a host exception is logged with its message: " + log,
                log.contains("moreGame threw java.lang.IllegalStateException: no store app"));
        GameProbe.call("openNativeIcon");
        log = GameProbe.takeLog();
        check("a missing host method is named in the log: " + log, log.contains("no method openNativeIcon()V"));
        GameProbe.call("changeState:1");
        GameProbe.frame();
        expect("the bridge goes on calling the host", List.of("moreGame", "changeState 1"), host.takeCalls());
    }

    static void theSafeAreaArrivesAtTheNextFrame() throws InterruptedException {
        // A notch on the left of a 1280 x 720 landscape screen and a bar at the bottom.
        Thread ui = new Thread(() -> HostBridge.setSafeArea(88, 0, 0, 24), "ui");
        ui.start();
        ui.join();
        expect("insets wait for the frame", "0,0 1280x720", GameProbe.safeArea());
        GameProbe.frame();
        expect("then the game keeps inside them", "88,24 1192x696", GameProbe.safeArea());
    }

    static final int NOT_LOGGED_IN = 0, SUCCESS = 1, ALREADY_SUBMITTED = 3;

    static void gameServicesGoThroughTheActivity() throws InterruptedException {
        host.takeCalls();
        GameProbe.call("progress:StuntRider:100");
        expect("nothing is submitted for a player who is not signed in", "StuntRider failed NotLoggedIn",
                GameProbe.completions());
        expect("the host was only asked whether the player is", List.of("isSignedIn"), host.takeCalls());

        GameProbe.call("signIn");
        host.signedIn = true;
        host.answer(true, SUCCESS);
        expect("the answer waits for the frame", "StuntRider failed NotLoggedIn", GameProbe.completions());
        GameProbe.frame();
        expect("then signs the player in", "StuntRider failed NotLoggedIn,signIn ok Success", GameProbe.completions());

        GameProbe.call("progress:StuntRider:100");
        host.answer(true, SUCCESS);
        host.answer(true, SUCCESS);  // an SDK that answers twice
        GameProbe.frame();
        GameProbe.call("progress:StuntRider:100");
        host.answer(true, ALREADY_SUBMITTED);  // ok is what the result says, not what the SDK says
        GameProbe.call("score:HighScore:7");
        host.answer(false, SUCCESS);
        GameProbe.frame();
        expect("each completion runs once, with the host's result",
                "StuntRider failed NotLoggedIn,signIn ok Success,StuntRider ok Success,"
                        + "StuntRider failed AchievementAlreadySubmitted,HighScore ok Success",
                GameProbe.completions());
        GameProbe.call("showAchievements");
        GameProbe.call("showLeaderboards");
        expect("the calls reach the activity with their arguments",
                List.of("signIn", "isSignedIn", "reportProgress StuntRider 100.0", "isSignedIn", "reportProgress StuntRider 100.0",
                        "isSignedIn", "reportScore HighScore 7", "showAchievements", "showLeaderboards"),
                host.takeCalls());
        check("every completion ran on the game thread inside a frame", GameProbe.rewardsOffTheFrame() == 0);
    }

    static void check(String what, boolean ok) {
        System.out.println((ok ? "ok    " : "FAIL  ") + what);
        if (!ok) failures++;
    }

    static void expect(String what, Object wanted, Object got) {
        boolean ok = Objects.equals(wanted, got);
        check(what + (ok ? "" : ": wanted " + wanted + ", got " + got), ok);
    }
}

package com.contrail.game;

import android.content.Intent;
import android.net.Uri;
import android.os.Build;
import android.os.Bundle;
import android.util.Log;
import android.view.DisplayCutout;
import android.view.View;
import android.view.WindowInsets;
import android.view.WindowManager;
import android.widget.Toast;

import org.libsdl.app.SDLActivity;

/**
 * The game's activity: SDL's activity running the native game (libmain.so), plus the host methods
 * the game calls through the bridge ("openVideo", "getChannel", "changeState", "wuchu" and the
 * service calls). This build has no distributor: a distributor's build subclasses this activity
 * (or replaces it in the manifest) and overrides the host methods with its SDK's calls, answering
 * a watched video with HostBridge.sendMessage("RewardSuccess") from whatever thread its SDK uses.
 */
public class ContrailActivity extends SDLActivity {
    private static final String TAG = "Contrail";

    @Override
    protected String[] getLibraries() {
        // Dependencies first: Android before 6.0 does not load them by itself.
        return new String[] {"c++_shared", "SDL2", "main"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        if (Build.VERSION.SDK_INT >= 28) {
            // Draw under the notch; the game keeps its controls inside the safe area it is told.
            WindowManager.LayoutParams attributes = getWindow().getAttributes();
            attributes.layoutInDisplayCutoutMode = WindowManager.LayoutParams.LAYOUT_IN_DISPLAY_CUTOUT_MODE_SHORT_EDGES;
            getWindow().setAttributes(attributes);
        }
        View root = getWindow().getDecorView();
        root.setOnApplyWindowInsetsListener((view, insets) -> {
            reportSafeArea(insets);
            return view.onApplyWindowInsets(insets);
        });
    }

    private void reportSafeArea(WindowInsets insets) {
        int left = 0, top = 0, right = 0, bottom = 0;
        if (Build.VERSION.SDK_INT >= 28) {
            DisplayCutout cutout = insets.getDisplayCutout();
            if (cutout != null) {
                left = cutout.getSafeInsetLeft();
                top = cutout.getSafeInsetTop();
                right = cutout.getSafeInsetRight();
                bottom = cutout.getSafeInsetBottom();
            }
        }
        HostBridge.setSafeArea(left, top, right, bottom);
    }

    // ---- Host methods, called by the game's bridge on the game's thread. ----

    /** Shows a rewarded video. Without an advert SDK there is no video: the reward is granted. */
    public void openVideo() {
        Log.i(TAG, "openVideo");
        HostBridge.sendMessage("RewardSuccess");
    }

    public String getChannel() { return "android"; }

    public void changeState(int state) { Log.i(TAG, "changeState " + state); }

    public void wuchu() { Log.i(TAG, "wuchu"); }

    public void exit() { runOnUiThread(this::finish); }

    public void moreGame() {
        Intent store = new Intent(Intent.ACTION_VIEW, Uri.parse("market://details?id=" + getPackageName()));
        try {
            startActivity(store);
        } catch (android.content.ActivityNotFoundException noStore) {
            Log.i(TAG, "moreGame: no store app");
        }
    }

    public void clickYS() { Log.i(TAG, "clickYS"); }

    public void showTip(String text) {
        runOnUiThread(() -> Toast.makeText(this, text, Toast.LENGTH_SHORT).show());
    }

    public void openNativeIcon() {}

    public void closeNativeIcon() {}

    public int getStatus() { return 0; }

    public boolean getAdProj() { return false; }

    public boolean getReward() { return true; }

    public int getAge() { return 18; }

    public int getPlan() { return 0; }

    // Game services: a build with a sign-in and achievements SDK adds isSignedIn(),
    // signIn(int request), reportProgress(String achievement, double percent, int request),
    // reportScore(String leaderboard, long score, int request), showAchievements() and
    // showLeaderboards(), answering each request with HostBridge.gameServicesDone. Without them
    // the game keeps its achievements and leaderboard itself, in the save file.
}

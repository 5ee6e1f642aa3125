package com.vistro.CDAdapter;

import android.graphics.Bitmap;
import java.util.Arrays;

/**
 * The adapter of the account and social SDK. A desktop has no such service and sends nothing: the main view is only a
 * flag, no other view opens, and every upload fails. The latest request is kept for inspection.
 */
public final class LxCidrel {
    private static final String UNAVAILABLE = "当前设备不支持此功能";
    private static final LxCidrel instance = new LxCidrel();

    private boolean mainViewDisplaying;
    private String lastRequest = "";

    private LxCidrel() {}

    /** Announces this class to the library, which must be loaded. */
    public static void start() {
        nativeInit();
    }

    public static LxCidrel GetInstance() {
        return instance;
    }

    /** The latest request and its arguments, as "[rank, 10001, 1, 50]". */
    public String lastRequest() {
        return lastRequest;
    }

    private void note(Object... request) {
        lastRequest = Arrays.deepToString(request);
    }

    // The library calls the rest by name, on the main thread.

    public boolean LaunchMainView(int option) {
        note("main", option);
        mainViewDisplaying = true;
        nativeCidrelActivityWillAppear();
        return true;
    }

    public boolean IsMainViewDisplaying() {
        return mainViewDisplaying;
    }

    public void DismissMainView() {
        if (mainViewDisplaying) {
            mainViewDisplaying = false;
            nativeCidrelActivityWillDisappear();
        }
    }

    public boolean LaunchQuillpostView(Bitmap picture, String text) {
        note("post", picture != null, text);
        return false;
    }

    public boolean LaunchQuillpostViewWithScreenBMP(String text) {
        note("post screen", text);
        return false;
    }

    public boolean LaunchInviteView(int option) {
        note("invite", option);
        return false;
    }

    public boolean LaunchHonorView(long account) {
        note("honors", account);
        return false;
    }

    public boolean LaunchMoreAppView(int option) {
        note("more apps", option);
        return false;
    }

    public void UpdateRank(long account, int board, int score) {
        note("rank", account, board, score);
        nativeRankServiceFailed(UNAVAILABLE);
    }

    public void UpdateHonor(long account, long[] values) {
        note("honor", account, values);
        nativeHonorServiceFailed(UNAVAILABLE);
    }

    public void SetInvitationSMS(String text) {
        note("invitation", text);
    }

    public void CheckMoreAppUpdated() {
        nativeMoreAppUpdatedCallback(0);
    }

    private static native void nativeInit();
    private static native void nativeCidrelLogout();
    private static native void nativeCidrelException();
    private static native void nativeCidrelActivityWillAppear();
    private static native void nativeCidrelActivityWillDisappear();
    private static native void nativeQuillPostServiceSuccess();
    private static native void nativeQuillPostServiceFailed(String text);
    private static native void nativeRankServiceSuccess();
    private static native void nativeRankServiceFailed(String text);
    private static native void nativeHonorServiceSuccess();
    private static native void nativeHonorServiceFailed(String text);
    private static native void nativeMoreAppUpdatedCallback(int updated);
    private static native void nativeLoginTipPressedCallback(int tip, long account);
}

package com.vistro.TKHelper;

import java.util.Arrays;

/**
 * The helper of the Talvik messenger app. A desktop has none, so unless {@link #startWithApp} is called it counts as
 * not installed. Nothing is sent or opened; the latest request is kept for inspection.
 */
public final class TKHelper {
    private static final int NOT_INSTALLED = 0;
    private static TKHelper instance = new TKHelper(NOT_INSTALLED);

    private final int appVersion;
    private String lastRequest = "";

    private TKHelper(int appVersion) {
        this.appVersion = appVersion;
    }

    /** Announces this class to the library, which must be loaded. */
    public static void start() {
        startWithApp(NOT_INSTALLED);
    }

    public static synchronized void startWithApp(int version) {
        instance = new TKHelper(version);
        nativeInit();
    }

    public static synchronized TKHelper GetInstance() {
        return instance;
    }

    /** The latest request and its arguments, as "[launch]". */
    public String lastRequest() {
        return lastRequest;
    }

    private boolean handToApp(String... request) {
        lastRequest = Arrays.toString(request);
        return IsTKInstalled();
    }

    // The library calls the rest by name, on the main thread.

    public boolean IsTKInstalled() {
        return appVersion != NOT_INSTALLED;
    }

    public boolean IsSupportShareToFriends() {
        return IsTKInstalled();
    }

    public int getTKAppSupportAPI() {
        return appVersion;
    }

    public void OpenTKAppInstallUrl() {
        handToApp("install");
    }

    public void ShareToChat(String title, String description, String url, String picture) {
        handToApp("chat", title, description, url, picture);
    }

    public boolean ShareToChatForResponse(String title, String description, String url) {
        return handToApp("response", title, description, url);
    }

    public boolean ShareToFriends(String title, String description, String url, String picture) {
        return handToApp("friends", title, description, url, picture);
    }

    public boolean LaunchTK() {
        return handToApp("launch");
    }

    private static native void nativeInit();
    private static native void nativeOnTKRequestShowContent();
}

package com.vistro.LxSDK;

import java.io.File;
import java.util.Locale;

/**
 * Answers the library's questions about the device, as a desktop can. The library finds the capitalised methods by
 * name and signature.
 */
public final class LxHelper {
    private static final String GAME_VERSION = "1.0.0.0";
    private static final String PACKAGE_NAME = "com.norvane.vistro.kestr";
    private static final int SCREEN_WIDTH = 1024;
    private static final int SCREEN_HEIGHT = 640;
    private static final int LAUNCHED_BY_PLAYER = 0;
    private static final int ACCESS_POINT_WIFI = 1;
    private static final int ACCESS_POINT_MOBILE = 2;

    // A desktop has neither; these have the right form and belong to no phone.
    private static final String IMSI = "001010123456789";
    private static final String IMEI = "000000000000018";

    private static volatile String rootPath;
    private static volatile String savePath;
    private static volatile String carrier = "";
    private static volatile String account;
    private static volatile byte[] passwordDigest;
    private static volatile Runnable terminateAction = () -> System.exit(0);

    private LxHelper() {}

    /** Hands this class to the library, which must be loaded. Call it before the game starts. */
    public static void init(String rootDirectory, String saveDirectory) {
        rootPath = rootDirectory;
        savePath = saveDirectory;
        nativeInit(null);
    }

    /** Puts the device on this carrier's network; the empty name, as at first, means Wi-Fi and no SIM card. */
    public static void setCarrier(String name) {
        carrier = name;
    }

    /** The account that the host keeps for the hall, or nulls for none. */
    public static void setAccount(String number, byte[] digest) {
        account = number;
        passwordDigest = digest;
    }

    /** What to do when the library asks to end the app. It runs on the game's thread. */
    public static void setTerminateAction(Runnable action) {
        terminateAction = action;
    }

    private static native void nativeInit(Object context);

    static long GetCurrentTime() {
        return System.currentTimeMillis();
    }

    static int GetLaunchType() {
        return LAUNCHED_BY_PLAYER;
    }

    static boolean IsWifiActive() {
        return carrier.isEmpty();
    }

    static int GetAPNType() {
        return IsWifiActive() ? ACCESS_POINT_WIFI : ACCESS_POINT_MOBILE;
    }

    static String GetAPNTypeStr() {
        return IsWifiActive() ? "wifi" : "mobile";
    }

    static String GetSimOperatorName() {
        return carrier;
    }

    static boolean IsCanUseSIMCard() {
        return !carrier.isEmpty();
    }

    static boolean IsCanUseSDCard() {
        return new File(savePath).canWrite();
    }

    static int GetScreenWidth() {
        return SCREEN_WIDTH;
    }

    static int GetScreenHeight() {
        return SCREEN_HEIGHT;
    }

    static String GetDeviceIMSI() {
        return IMSI;
    }

    static String GetDeviceIMEI() {
        return IMEI;
    }

    static String GetDeviceName() {
        return System.getProperty("os.name") + " desktop";
    }

    static String GetSystemVersion() {
        return System.getProperty("os.version");
    }

    static String getCurrentLanguage() {
        return Locale.getDefault().getLanguage();
    }

    static String GetGameVersion() {
        return GAME_VERSION;
    }

    static String GetPackageName() {
        return PACKAGE_NAME;
    }

    static String GetHallChid() {
        return "";
    }

    static String GetAccount() {
        return account;
    }

    static byte[] GetMd5Pwd() {
        return passwordDigest;
    }

    static String GetRootPath() {
        return rootPath;
    }

    static String GetSaveFilePath() {
        return savePath;
    }

    static void RemoveFile(String path) {
        new File(path).delete();
    }

    static void NotifyHallLoginSuc() {
        System.out.println("Logged in to the hall.");
    }

    static boolean IsSupportVibrate() {
        return false;
    }

    /** A desktop has nothing to shake. */
    static void PlayVibrate() {}

    /**
     * Shows the address and opens nothing: the practice game never leaves this machine. The query is left out, since
     * it may hold a session id.
     */
    static void OpenURL(String url) {
        System.out.println("The game asks to open " + url.split("\\?", 2)[0]);
    }

    static void TerminateProcess() {
        terminateAction.run();
    }
}

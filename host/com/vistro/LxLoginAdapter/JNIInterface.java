package com.vistro.LxLoginAdapter;

/**
 * The login that the game-hall application hands over when it starts the game. No such application runs on a desktop,
 * so unless {@link #startFromHall} is called the game counts as started on its own.
 */
public final class JNIInterface {
    private static final int PASSWORD_SIGNATURE_ITEM = 7;
    private static JNIInterface instance = new JNIInterface(false, 0, "", null);

    private final boolean startedFromHall;
    private final long account;
    private final String channel;
    /** Null once it has been used, so that later logins are the player's own. */
    private byte[] passwordSignature;

    private JNIInterface(boolean startedFromHall, long account, String channel, byte[] passwordSignature) {
        this.startedFromHall = startedFromHall;
        this.account = account;
        this.channel = channel;
        this.passwordSignature = passwordSignature;
    }

    /** The library must be loaded, as for {@link #startFromHall}. */
    public static void start() {
        install(new JNIInterface(false, 0, "", null));
    }

    public static void startFromHall(long account, String channel, byte[] passwordSignature) {
        install(new JNIInterface(true, account, channel, passwordSignature.clone()));
    }

    private static synchronized void install(JNIInterface launch) {
        instance = launch;
        nativeInit();
    }

    public static synchronized JNIInterface GetInstance() {
        return instance;
    }

    public static boolean isMStartedFromHallJNI() {
        return GetInstance().isMStartedFromHall();
    }

    public static String getLumoStrJNI() {
        return Long.toString(GetInstance().getMAccount());
    }

    public boolean isMStartedFromHall() {
        return startedFromHall;
    }

    public long getMAccount() {
        return account;
    }

    public String getChid() {
        return channel;
    }

    /** Null for an item that the hall did not leave. */
    public synchronized byte[] getByteArray(int item) {
        return item == PASSWORD_SIGNATURE_ITEM && passwordSignature != null ? passwordSignature.clone() : null;
    }

    /** The account SDK answers as it does any other login. */
    public synchronized void loginWithHallData() {
        if (passwordSignature != null) {
            LxLoginManager.GetInstance().LoginWithTGTGT(0, 0, Long.toString(account), passwordSignature);
            passwordSignature = null;
        }
    }

    /** There is no hall application to tell. */
    public void notifyHallLoginSuc() {}

    private static native void nativeInit();
}

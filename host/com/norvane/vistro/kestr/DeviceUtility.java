package com.norvane.vistro.kestr;

/** What the screens ask about the device. */
public final class DeviceUtility {
    private DeviceUtility() {}

    /** The practice servers are on loopback, which is always there. */
    public static boolean isNetWorkConnect() {
        return true;
    }

    public static String getDeviceModel() {
        return System.getProperty("os.name") + " desktop";
    }
}

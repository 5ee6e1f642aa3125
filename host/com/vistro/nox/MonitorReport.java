package com.vistro.nox;

import java.util.ArrayDeque;
import java.util.Deque;
import java.util.List;

/** Receives the library's round-trip measurements. The desktop uploads nothing: it keeps the latest in memory. */
public final class MonitorReport {
    /** One request, from its sending to its answer. The duration is in milliseconds. */
    public record Measurement(String name, int sequence, int result, String apn, int duration, int requestLength,
        int responseLength, String version, String ip, int port, String text, boolean test, long account) {}

    private static final Deque<Measurement> latest = new ArrayDeque<>();
    private static int appId;
    private static String userAgent = "";
    private static String releaseVersion = "";
    private static String buildVersion = "";
    private static long reportInterval;
    private static int sampleRate;
    private static int countLimit;

    private MonitorReport() {}

    /** Announces this class to the library, which must be loaded. */
    public static void init() {
        nativeInit();
    }

    private static native void nativeInit();

    /** Oldest first; no more than the count limit. */
    public static synchronized List<Measurement> measurements() {
        return List.copyOf(latest);
    }

    // The library calls the rest by name.

    public static synchronized void CreateReportInstance() {
        latest.clear();
    }

    public static synchronized void ReportData(String name, int sequence, int result, String apn, int duration,
        int requestLength, int responseLength, String version, String ip, int port, String text, int test,
        long account) {
        latest.addLast(new Measurement(name, sequence, result, apn, duration, requestLength, responseLength, version,
            ip, port, text, test != 0, account));
        while (latest.size() > Math.max(countLimit, 1)) {
            latest.removeFirst();
        }
    }

    public static synchronized void SetAppID(int value) {
        appId = value;
    }

    public static synchronized int GetAppID() {
        return appId;
    }

    public static synchronized void SetVUA(String value) {
        userAgent = value;
    }

    public static synchronized String GetVUA() {
        return userAgent;
    }

    public static synchronized void SetReleaseVersion(String value) {
        releaseVersion = value;
    }

    public static synchronized String GetReleaseVersion() {
        return releaseVersion;
    }

    public static synchronized void SetBuildVersion(String value) {
        buildVersion = value;
    }

    public static synchronized String GetBuildVersion() {
        return buildVersion;
    }

    public static synchronized void SetReportInterval(long value) {
        reportInterval = value;
    }

    public static synchronized int GetReportInterval() {
        return (int) reportInterval;
    }

    public static synchronized void SetSampleRate(int value) {
        sampleRate = value;
    }

    public static synchronized int GetSampleRate() {
        return sampleRate;
    }

    public static synchronized void SetCountLimited(int value) {
        countLimit = value;
    }

    public static synchronized int GetCountLimited() {
        return countLimit;
    }
}

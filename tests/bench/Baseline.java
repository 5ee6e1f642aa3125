/** What the game's screen is measured against: a JVM that does nothing but drive the window of baseline.cpp. */
final class Baseline {
    private Baseline() {}

    public static void main(String[] arguments) {
        System.loadLibrary("bench_baseline");
        if (!nativeOpenWindow()) {
            System.exit(1);
        }
        while (nativeRunFrame()) {
            nativeWaitForNextFrame();
        }
    }

    private static native boolean nativeOpenWindow();

    private static native boolean nativeRunFrame();

    private static native void nativeWaitForNextFrame();
}

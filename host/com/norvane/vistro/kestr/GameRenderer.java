package com.norvane.vistro.kestr;

import java.io.IOException;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

/** Drives the library's window, a frame at a time. The thread that runs it is the library's main thread. */
final class GameRenderer {
    private static final int WIDTH = 1024;
    private static final int HEIGHT = 640;
    private static final int SHUTDOWN_WAIT_SECONDS = 5;

    private final CountDownLatch ended = new CountDownLatch(1);
    private volatile boolean stopping;

    /** Returns when the window has been closed, the game has ended itself, or the process is told to end. */
    void run(HostOptions options) throws IOException {
        check(nativeConfigure(options.resourceDirectory().toString(), options.packageFile().toString(),
            options.saveDirectory().toString(), options.settingsFile()));
        check(nativeOpenWindow(WIDTH, HEIGHT));
        Runtime.getRuntime().addShutdownHook(new Thread(this::stopAndWait));
        try {
            nativeInit(WIDTH, HEIGHT);
            while (!stopping && nativeRunFrame()) {
                nativeWaitForNextFrame();
            }
            nativeShutdown();
        } finally {
            ended.countDown();
        }
    }

    /** From any thread: ends the loop after this frame. */
    void stop() {
        stopping = true;
    }

    private static void check(String failure) throws IOException {
        if (failure != null) {
            throw new IOException(failure);
        }
    }

    private void stopAndWait() {
        stop();
        try {
            ended.await(SHUTDOWN_WAIT_SECONDS, TimeUnit.SECONDS);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    /** Answers null, or what went wrong. */
    private static native String nativeConfigure(String resources, String appPackage, String saves, String settings);

    /** Answers null, or what went wrong. */
    private static native String nativeOpenWindow(int width, int height);

    /** For each new drawing surface. The first call starts the game. */
    private static native void nativeInit(int width, int height);

    private static native boolean nativeRunFrame();

    private static native void nativeWaitForNextFrame();

    private static native void nativeShutdown();
}

package com.norvane.vistro.kestr;

import com.vistro.CDAdapter.LxCidrel;
import com.vistro.LxLoginAdapter.JNIInterface;
import com.vistro.LxLoginAdapter.LxLoginManager;
import com.vistro.LxSDK.LxHelper;
import com.vistro.TKHelper.TKHelper;
import com.vistro.nox.MonitorReport;
import java.io.IOException;
import java.nio.file.Files;
import java.util.concurrent.CompletableFuture;

/** The main activity: starts the library's helpers, then hands the main thread to the frame loop. */
public final class kestr {
    private kestr() {}

    public static void main(String[] arguments) {
        try {
            HostOptions options = HostOptions.parse(arguments);
            Files.createDirectories(options.saveDirectory());
            NativeLibrary.load();
            GameRenderer renderer = new GameRenderer();
            startHelpers(options, renderer);
            renderer.run(options);
        } catch (IllegalArgumentException | IOException e) {
            System.err.println("kestr: " + e.getMessage());
            System.exit(1);
        }
    }

    private static void startHelpers(HostOptions options, GameRenderer renderer) {
        String saveDirectory = options.saveDirectory().toString();
        LxHelper.init(options.assetDirectory().toString(), saveDirectory);
        LxHelper.setTerminateAction(renderer::stop);
        MonitorReport.init();
        LxLoginManager.start(saveDirectory);
        JNIInterface.start();
        LxCidrel.start();
        TKHelper.start();
    }

    /** A desktop has no intro video, so it is over at once. */
    public static void playVideo(String file) {
        CompletableFuture.runAsync(kestr::nativeOnVideoFinish);
    }

    public static void disposeVideo() {}

    /** The text comes from a server: it is shown, never opened or run. */
    public static void showUpdateInfo(String textOrAddress) {
        System.err.println("An update is on offer: " + textOrAddress.replaceAll("\\p{Cc}", " "));
    }

    /** There is no game-hall application on a desktop. */
    public static boolean openGameHall() {
        return false;
    }

    public static native void nativeOnVideoFinish();

    public static native int nativeGetChannel();
}

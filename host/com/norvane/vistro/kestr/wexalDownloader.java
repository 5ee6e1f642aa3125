package com.norvane.vistro.kestr;

/** The updater's door to the library. A desktop installs nothing: the rebuilt package is written, and never run. */
public final class wexalDownloader {
    private wexalDownloader() {}

    /** Blocks until it is done. Answers 1 when the new package was written, and 0 when nothing was. */
    public static native int restoreApk(String oldPackage, String newPackage, String patch);
}

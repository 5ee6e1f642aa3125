package com.norvane.vistro.kestr;

/** Loads libkestr.so from the library path. */
public final class NativeLibrary {
    private NativeLibrary() {}

    /** Must run before any native method is called; a second call does nothing. */
    public static void load() {
        System.loadLibrary("kestr");
    }
}

package android.graphics;

/** Stands in for the phone's picture type, which one of the library's method signatures names. */
public final class Bitmap {}

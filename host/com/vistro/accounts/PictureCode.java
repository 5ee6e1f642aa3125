package com.vistro.accounts;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.ByteBuffer;
import java.nio.charset.StandardCharsets;
import java.util.Random;
import java.util.zip.CRC32;
import java.util.zip.DeflaterOutputStream;

/** Draws four wavy digits on speckled paper, as a PNG file. It needs neither a display nor a font. */
final class PictureCode {
    private static final int LENGTH = 4;
    private static final int WIDTH = 246;
    private static final int HEIGHT = 93;
    private static final int MARGIN_X = 19;
    private static final int MARGIN_Y = 15;
    private static final int DOT_SIZE = 9;
    private static final int GLYPH_WIDTH = 5;
    private static final int GLYPH_HEIGHT = 7;

    /** Five bits a row, the leftmost dot highest. */
    private static final int[][] GLYPHS = {
        {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E},
        {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},
        {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F},
        {0x1E, 0x01, 0x01, 0x0E, 0x01, 0x01, 0x1E},
        {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02},
        {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},
        {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E},
        {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
        {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E},
        {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},
    };

    private static final int PAPER = 0;
    private static final int SPECK = 1;
    private static final int INK = 2;
    private static final int[] PALETTE = {0xFBF3DC, 0xC9B58A, 0x5A3A1A};
    private static final int PIXELS_PER_SPECK = 14;

    private PictureCode() {}

    static String newCode() {
        StringBuilder code = new StringBuilder();
        Secrets.RANDOM.ints(LENGTH, 0, GLYPHS.length).forEach(code::append);
        return code.toString();
    }

    static byte[] draw(String code) {
        Random random = new Random();
        double phase = random.nextDouble(2 * Math.PI);
        ByteBuffer rows = ByteBuffer.allocate(HEIGHT * (1 + WIDTH));
        for (int y = 0; y < HEIGHT; ++y) {
            rows.put((byte) 0); // the row is not filtered
            int driftX = (int) Math.round(3 * Math.sin(phase + y / 14.0));
            for (int x = 0; x < WIDTH; ++x) {
                int driftY = (int) Math.round(6 * Math.sin(phase + x / 28.0));
                int background = random.nextInt(PIXELS_PER_SPECK) == 0 ? SPECK : PAPER;
                rows.put((byte) (isInk(code, x + driftX - MARGIN_X, y + driftY - MARGIN_Y) ? INK : background));
            }
        }
        return encodePng(rows.array());
    }

    private static boolean isInk(String code, int x, int y) {
        int digit = x / DOT_SIZE / (GLYPH_WIDTH + 1);
        int column = x / DOT_SIZE % (GLYPH_WIDTH + 1);
        int row = y / DOT_SIZE;
        if (x < 0 || y < 0 || digit >= code.length() || column == GLYPH_WIDTH || row >= GLYPH_HEIGHT) {
            return false;
        }
        return (GLYPHS[code.charAt(digit) - '0'][row] >> (GLYPH_WIDTH - 1 - column) & 1) != 0;
    }

    private static byte[] encodePng(byte[] rows) {
        byte[] eightBitPalette = {8, 3, 0, 0, 0};
        ByteArrayOutputStream palette = new ByteArrayOutputStream();
        for (int colour : PALETTE) {
            palette.write(bigEndian(colour), 1, 3);
        }
        ByteArrayOutputStream png = new ByteArrayOutputStream();
        png.writeBytes("\u0089PNG\r\n\u001a\n".getBytes(StandardCharsets.ISO_8859_1));
        writeChunk(png, "IHDR", ByteBuffer.allocate(13).putInt(WIDTH).putInt(HEIGHT).put(eightBitPalette).array());
        writeChunk(png, "PLTE", palette.toByteArray());
        writeChunk(png, "IDAT", deflate(rows));
        writeChunk(png, "IEND", new byte[0]);
        return png.toByteArray();
    }

    private static void writeChunk(ByteArrayOutputStream png, String name, byte[] data) {
        byte[] type = name.getBytes(StandardCharsets.US_ASCII);
        CRC32 crc = new CRC32();
        crc.update(type);
        crc.update(data);
        png.writeBytes(bigEndian(data.length));
        png.writeBytes(type);
        png.writeBytes(data);
        png.writeBytes(bigEndian((int) crc.getValue()));
    }

    private static byte[] deflate(byte[] data) {
        ByteArrayOutputStream packed = new ByteArrayOutputStream();
        try (DeflaterOutputStream stream = new DeflaterOutputStream(packed)) {
            stream.write(data);
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
        return packed.toByteArray();
    }

    private static byte[] bigEndian(int value) {
        return ByteBuffer.allocate(Integer.BYTES).putInt(value).array();
    }
}

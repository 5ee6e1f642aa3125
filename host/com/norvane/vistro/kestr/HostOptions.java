package com.norvane.vistro.kestr;

import java.nio.file.Path;

/** The host's command line. An empty settings file name leaves the library's defaults in force. */
record HostOptions(Path assetDirectory, Path saveDirectory, String settingsFile) {
    static HostOptions parse(String[] arguments) {
        if (arguments.length < 2 || arguments.length > 3) {
            throw new IllegalArgumentException("arguments: ASSET_DIR SAVE_DIR [SETTINGS_FILE]");
        }
        return new HostOptions(Path.of(arguments[0]).toAbsolutePath(), Path.of(arguments[1]).toAbsolutePath(),
            arguments.length == 3 ? arguments[2] : "");
    }

    Path resourceDirectory() {
        return assetDirectory.resolve("resources");
    }

    Path packageFile() {
        return assetDirectory.resolve("kestr.zip");
    }
}

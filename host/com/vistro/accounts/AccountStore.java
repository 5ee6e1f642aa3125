package com.vistro.accounts;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.SeekableByteChannel;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.security.MessageDigest;
import java.util.Optional;

/** The accounts on disk, one file each: a salt, the hash of the password and the hash of the password signature. */
final class AccountStore {
    private static final int FIELD_SIZE = 32;
    private static final int FILE_SIZE = 3 * FIELD_SIZE;

    record Account(byte[] salt, byte[] passwordHash, byte[] signatureHash) {
        static Account of(String password, byte[] passwordSignature) {
            byte[] salt = Secrets.random(FIELD_SIZE);
            return new Account(salt, Secrets.hashPassword(password, salt), Secrets.sha256(passwordSignature));
        }

        Account withSignature(byte[] passwordSignature) {
            return new Account(salt, passwordHash, Secrets.sha256(passwordSignature));
        }

        boolean hasPassword(String password) {
            return MessageDigest.isEqual(passwordHash, Secrets.hashPassword(password, salt));
        }

        boolean hasSignature(byte[] passwordSignature) {
            return MessageDigest.isEqual(signatureHash, Secrets.sha256(passwordSignature));
        }
    }

    private final Path directory;

    AccountStore(Path directory) {
        this.directory = directory;
    }

    /** Empty for an account that was never used. A damaged file is an error, lest any password take the account. */
    Optional<Account> load(long number) throws IOException {
        Path path = fileOf(number);
        // A FIFO in the file's place would hold the read until someone writes to it.
        if (Files.exists(path) && !Files.isRegularFile(path)) {
            throw new IOException("not a regular file: " + path);
        }
        ByteBuffer file = ByteBuffer.allocate(FILE_SIZE);
        try (SeekableByteChannel channel = Files.newByteChannel(path)) {
            // The size is checked before anything is read: a file of any other size is no account.
            if (channel.size() != FILE_SIZE) {
                throw new IOException("damaged (" + channel.size() + " bytes, not " + FILE_SIZE + "): " + path);
            }
            while (file.hasRemaining()) {
                if (channel.read(file) < 0) {
                    throw new IOException("damaged (cut while it was read): " + path);
                }
            }
        } catch (NoSuchFileException e) {
            // The account may be on a disk that is not there now: a new one would take the link's place.
            if (Files.isSymbolicLink(path)) {
                throw new IOException("a link to nothing: " + path);
            }
            return Optional.empty();
        }
        file.flip();
        return Optional.of(new Account(nextField(file), nextField(file), nextField(file)));
    }

    void save(long number, Account account) throws IOException {
        ByteBuffer file = ByteBuffer.allocate(FILE_SIZE);
        file.put(account.salt()).put(account.passwordHash()).put(account.signatureHash());
        // A temporary file can be read by its owner only.
        Path temporary = Files.createTempFile(Files.createDirectories(directory), null, null);
        try {
            Files.write(temporary, file.array(), StandardOpenOption.WRITE, StandardOpenOption.SYNC);
            Files.move(temporary, fileOf(number), StandardCopyOption.ATOMIC_MOVE);
        } finally {
            Files.deleteIfExists(temporary);
        }
    }

    private Path fileOf(long number) {
        return directory.resolve(Long.toString(number));
    }

    private static byte[] nextField(ByteBuffer file) {
        byte[] field = new byte[FIELD_SIZE];
        file.get(field);
        return field;
    }
}

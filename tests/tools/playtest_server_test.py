#!/usr/bin/env python3
"""tools/playtest-server, run as a designer runs it, on 127.0.0.1 with a port it picks."""
import os
import pathlib
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
SERVER = ROOT / "tools" / "playtest-server"
PING = struct.pack("<i", 100)


def message(level, kind, x, y, z, length=14):
    return struct.pack("<I", length) + struct.pack("<BBfff", level, kind, x, y, z)


def record(level, kind, x, y, z):
    return struct.pack("<BBfff", level, kind, x, y, z)


class PlaytestServer(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.file = pathlib.Path(self.folder.name) / "PlayTestInfo" / "HarvestedInfo.txt"
        self.server = None

    def tearDown(self):
        if self.server and self.server.poll() is None:
            self.server.kill()
            self.server.wait()
        if self.server:
            self.server.stdout.close()
        self.folder.cleanup()

    def start(self):
        self.server = subprocess.Popen([sys.executable, str(SERVER), "--host", "127.0.0.1", "--port", "0",
                                        "--file", str(self.file)], stdout=subprocess.PIPE, text=True)
        self.started = ""
        while "listening on port" not in self.started:
            line = self.server.stdout.readline()
            self.assertTrue(line, "the server stopped before it listened")
            self.started += line
        self.port = int(self.started.split("listening on port ")[1].split(",")[0])

    def stop(self):
        self.server.send_signal(signal.SIGTERM)
        output = self.server.stdout.read()
        self.assertEqual(self.server.wait(timeout=10), 0)
        return output

    def game(self):
        connection = socket.create_connection(("127.0.0.1", self.port), timeout=5)
        return connection

    def wait_for_size(self, size):
        for _ in range(200):
            if self.file.exists() and self.file.stat().st_size >= size:
                return
            time.sleep(0.01)

    def test_a_ping_is_answered_with_the_same_bytes_from_the_servers_port(self):
        self.start()
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as game:
            game.settimeout(5)
            game.sendto(PING, ("127.0.0.1", self.port))
            answer, sender = game.recvfrom(2000)
        self.assertEqual(answer, PING)
        self.assertEqual(sender, ("127.0.0.1", self.port))
        self.stop()

    def test_other_datagrams_get_no_answer(self):
        self.start()
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as game:
            game.settimeout(0.3)
            game.sendto(struct.pack("<i", 101), ("127.0.0.1", self.port))
            with self.assertRaises(socket.timeout):
                game.recvfrom(2000)
        self.assertIn("ignored a datagram of 4 bytes", self.stop())

    def test_messages_of_several_games_split_anyhow_are_appended_whole(self):
        self.start()
        first, second = self.game(), self.game()
        one = message(3, 1, 1.0, 0.0, -2.0)
        two = message(3, 2, 5.5, 0.25, 7.0)
        first.sendall(one[:3])
        second.sendall(two[:11])
        time.sleep(0.05)
        first.sendall(one[3:])
        second.sendall(two[11:] + message(4, 1, -1, -1, -1))
        self.wait_for_size(42)
        first.close()
        second.close()
        output = self.stop()
        data = self.file.read_bytes()
        self.assertEqual(len(data), 42)
        records = {data[i:i + 14] for i in range(0, 42, 14)}
        self.assertEqual(records, {record(3, 1, 1.0, 0.0, -2.0), record(3, 2, 5.5, 0.25, 7.0), record(4, 1, -1, -1, -1)})
        self.assertIn("level 3, kid death at (1, 0, -2)", output)

    def test_a_length_other_than_14_closes_only_that_games_connection(self):
        self.start()
        bad, good = self.game(), self.game()
        bad.sendall(message(1, 1, 9, 9, 9, length=15))
        self.assertEqual(bad.recv(100), b"", "the server closed the bad game's connection")
        good.sendall(message(1, 2, 3, 4, 5))
        self.wait_for_size(14)
        good.close()
        output = self.stop()
        self.assertEqual(self.file.read_bytes(), record(1, 2, 3, 4, 5))
        self.assertIn("a message length of 15, not 14", output)

    def test_stopped_in_the_middle_of_a_message_it_keeps_only_whole_records(self):
        self.start()
        game = self.game()
        game.sendall(message(2, 1, 1, 2, 3) + message(2, 1, 4, 5, 6)[:9])
        self.wait_for_size(14)
        time.sleep(0.05)
        self.stop()
        game.close()
        self.assertEqual(self.file.read_bytes(), record(2, 1, 1, 2, 3))

    def test_a_torn_record_left_at_the_end_of_the_file_is_cut_off_before_appending(self):
        self.file.parent.mkdir(parents=True)
        self.file.write_bytes(record(0, 1, 1, 1, 1) + record(0, 2, 2, 2, 2)[:5])
        self.start()
        game = self.game()
        game.sendall(message(0, 2, 3, 3, 3))
        self.wait_for_size(28)
        game.close()
        self.stop()
        self.assertIn("cut 5 bytes of a torn record", self.started)
        self.assertEqual(self.file.read_bytes(), record(0, 1, 1, 1, 1) + record(0, 2, 3, 3, 3))

    def test_a_port_in_use_is_a_clear_failure(self):
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as taken:
            taken.bind(("127.0.0.1", 0))
            port = taken.getsockname()[1]
            result = subprocess.run([sys.executable, str(SERVER), "--host", "127.0.0.1", "--port", str(port),
                                     "--file", str(self.file)], capture_output=True, text=True, timeout=10)
        self.assertEqual(result.returncode, 1)
        self.assertIn("cannot listen on port %d" % port, result.stderr)


if __name__ == "__main__":
    unittest.main()

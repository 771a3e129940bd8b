"""A small client of Firefox's own remote protocol (Marionette, built into
Firefox and started by `--marionette`; Debian packages no driver for it),
enough to run a script in the page: the tests play with xdotool and read
the screen, and ask the page only what the screen cannot tell, such as
the zoom Firefox has reached."""
import json
import os
import socket
import time


class Marionette:
    """A session with the Firefox whose profile is `profile`, which writes
    the port it chose (marionette.port 0) into the profile once it listens."""

    def __init__(self, profile, wait):
        port = self.port(os.path.join(profile, 'MarionetteActivePort'), wait)
        self.socket = socket.create_connection(('127.0.0.1', port), timeout=wait)
        self.received = b''
        self.last_id = 0
        self.read()  # the greeting
        self.call('WebDriver:NewSession', {'capabilities': {}})
        # A script may wait in the page as long as the socket waits.
        self.call('WebDriver:SetTimeouts', {'script': wait * 1000})

    @staticmethod
    def port(port_file, wait):
        until = time.monotonic() + wait
        while time.monotonic() < until:
            if os.path.exists(port_file):
                with open(port_file, encoding='ascii') as written:
                    port = written.read().strip()
                if port:
                    return int(port)
            time.sleep(0.2)
        raise TimeoutError('Firefox never listened for its remote protocol')

    def read(self):
        """One packet: its length in digits, a colon, then that much JSON."""
        while b':' not in self.received:
            self.received += self.receive()
        length, rest = self.received.split(b':', 1)
        while len(rest) < int(length):
            rest += self.receive()
        self.received = rest[int(length):]
        return json.loads(rest[:int(length)])

    def receive(self):
        data = self.socket.recv(65536)
        if not data:
            raise ConnectionError('Firefox closed its remote protocol')
        return data

    def call(self, command, parameters):
        self.last_id += 1
        packet = json.dumps([0, self.last_id, command, parameters]).encode()
        self.socket.sendall(str(len(packet)).encode() + b':' + packet)
        _, answer_id, error, result = self.read()
        if answer_id != self.last_id or error:
            raise RuntimeError(f'{command}: {error}')
        return result

    def script(self, body, *args):
        """Runs `body` as a function's body in the page; a promise it returns
        is awaited."""
        return self.call('WebDriver:ExecuteScript', {'script': body, 'args': list(args)})['value']

    def close(self):
        self.socket.close()

"""A small client of the desktop program's automation driver.

    from driver_client import Driver
    with Driver.start(program, data_dir) as game:       # --offscreen --automation stdio
        game.wait_for(scene="MainMenuScene", seconds=5)
        game.tap(id="MainMenuScene/play_button")
        print(game.state()["engine"])

Every call sends one JSON line and returns the answer as a dict; an answer
with "ok": false raises DriverError, unless check=False is given.
"""
import json
import socket
import subprocess


class DriverError(RuntimeError):
    def __init__(self, answer):
        super().__init__(answer.get("error", "request refused"))
        self.answer = answer


class Driver:
    def __init__(self, reader, writer, process=None):
        self._reader = reader
        self._writer = writer
        self.process = process
        self._socket = None

    @classmethod
    def start(cls, program, data_dir, *extra, offscreen=True, assets=None, env=None):
        """Starts the program with the driver on stdin and stdout."""
        args = [program, "--data", data_dir, "--automation", "stdio"]
        if offscreen:
            args.append("--offscreen")
        if assets:
            args += ["--assets", assets]
        args += list(extra)
        process = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, env=env, text=True, encoding="utf-8")
        return cls(process.stdout, process.stdin, process)

    @classmethod
    def connect(cls, port, host="127.0.0.1"):
        """Talks to a program started with --automation tcp:PORT."""
        sock = socket.create_connection((host, port))
        stream = sock.makefile("rw", encoding="utf-8", newline="\n")
        driver = cls(stream, stream)
        driver._socket = sock
        return driver

    def request(self, cmd, check=True, **arguments):
        return self.send_line(json.dumps(dict(cmd=cmd, **arguments)), check)

    def send_line(self, line, check=True):
        """Sends a raw line (which may be malformed on purpose)."""
        self._writer.write(line + "\n")
        self._writer.flush()
        reply = self._reader.readline()
        if not reply:
            raise DriverError({"error": "the program ended without an answer"})
        answer = json.loads(reply)
        if check and not answer.get("ok"):
            raise DriverError(answer)
        return answer

    def tree(self):
        return self.request("tree")["nodes"]

    def node(self, node_id):
        """The tree's record of `node_id`, or None."""
        return next((n for n in self.tree() if n["id"] == node_id), None)

    def tap(self, id=None, x=None, y=None, check=True):
        if id is not None:
            return self.request("tap", check, id=id)
        return self.request("tap", check, x=x, y=y)

    def back(self):
        return self.request("back")

    def key(self, name):
        return self.request("key", name=name)

    def type(self, text):
        return self.request("type", text=text)

    def advance(self, seconds):
        return self.request("advance", seconds=seconds)

    def wait_for(self, seconds, check=True, **what):
        """what: id="...", scene=0 or scene="MainMenuScene", or engine="word"."""
        return self.request("wait_for", check, seconds=seconds, **what)

    def state(self):
        return self.request("state")

    def screenshot(self, path):
        return self.request("screenshot", path=path)

    def stats(self, shown=None):
        """The last frame's figures; switches the statistics overlay when shown is given."""
        return self.request("stats") if shown is None else self.request("stats", shown=shown)

    def close(self, timeout=30):
        """Ends the input (the program exits through its orderly exit) and
        returns its exit status, or None without a process."""
        try:
            self._writer.close()
        except (OSError, ValueError):
            pass
        if self._socket is not None:
            self._socket.close()
        if self.process is None:
            return None
        try:
            return self.process.wait(timeout)
        finally:
            if self.process.poll() is None:
                self.process.kill()
                self.process.wait()
            for stream in (self.process.stdout, self.process.stderr):
                if stream:
                    stream.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

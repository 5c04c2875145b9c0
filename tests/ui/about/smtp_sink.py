"""A real SMTP server for the About dialog's tests: aiosmtpd on 127.0.0.1.

Usage: /usr/bin/python3 smtp_sink.py PORT OUTPUT_FILE
Prints "ready" once it accepts connections, writes every message it takes to
OUTPUT_FILE as JSON lines (sender, recipients, content in hex) and stops when its
standard input closes.
"""
import json
import sys

from aiosmtpd.controller import Controller


class Sink:
    def __init__(self, path):
        self.path = path

    async def handle_DATA(self, server, session, envelope):
        record = {
            "helo": session.host_name,
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "content": envelope.original_content.hex(),
        }
        with open(self.path, "a", encoding="utf-8") as out:
            out.write(json.dumps(record) + "\n")
        return "250 Message accepted for delivery"


def main():
    port, path = int(sys.argv[1]), sys.argv[2]
    controller = Controller(Sink(path), hostname="127.0.0.1", port=port)
    controller.start()
    print("ready", flush=True)
    try:
        sys.stdin.read()
    finally:
        controller.stop()


if __name__ == "__main__":
    main()

"""A real SMTP server for the About dialog's tests: aiosmtpd on 127.0.0.1.

Usage: /usr/bin/python3 smtp_sink.py OUTPUT_FILE
Listens on a port the system chooses, prints "ready PORT" once it accepts
connections, writes every message it takes to OUTPUT_FILE as JSON lines (sender,
recipients, content in hex) and stops when its standard input closes.
"""
import asyncio
import json
import sys

from aiosmtpd.smtp import SMTP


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


async def serve(path):
    loop = asyncio.get_running_loop()
    sink = Sink(path)
    server = await loop.create_server(lambda: SMTP(sink, hostname="127.0.0.1"), host="127.0.0.1", port=0)
    print("ready", server.sockets[0].getsockname()[1], flush=True)
    try:
        await loop.run_in_executor(None, sys.stdin.read)
    finally:
        server.close()
        await server.wait_closed()


if __name__ == "__main__":
    asyncio.run(serve(sys.argv[1]))

#!/usr/bin/python3
"""Local SMTP server for the log e-mail tests, on 127.0.0.1 only.

Run with Debian's /usr/bin/python3 (python3-aiosmtpd). Prints "PORT <n>" once listening and
stops when its standard input closes. Every command it handles is appended to --journal (one
JSON object per line); each message accepted is saved under --sortie: "message.eml", plus one
file per attachment under its own name.

  --tls CERT KEY    offer STARTTLS and require it before AUTH and MAIL
  (no --tls)        plain server that offers no STARTTLS
"""
import argparse
import email
import email.policy
import json
import os
import socket
import ssl
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, SMTP


class Journal:
    def __init__(self, chemin):
        self.chemin = chemin

    def noter(self, evenement, **details):
        with open(self.chemin, "a", encoding="utf-8") as f:
            f.write(json.dumps(dict(evt=evenement, **details)) + "\n")


class Gestionnaire:
    def __init__(self, journal, sortie):
        self.journal = journal
        self.sortie = sortie

    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        self.journal.noter("EHLO", tls=session.ssl is not None)
        session.host_name = hostname
        return responses


    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        self.journal.noter("MAIL", adresse=address, tls=session.ssl is not None)
        envelope.mail_from = address
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        self.journal.noter("RCPT", adresse=address)
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.journal.noter("DATA", tls=session.ssl is not None)
        os.makedirs(self.sortie, exist_ok=True)
        with open(os.path.join(self.sortie, "message.eml"), "wb") as f:
            f.write(envelope.content)
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        for partie in message.walk():
            nom = partie.get_filename()
            if nom:
                with open(os.path.join(self.sortie, os.path.basename(nom)), "wb") as f:
                    f.write(partie.get_payload(decode=True))
            elif partie.get_content_type() == "text/plain":
                with open(os.path.join(self.sortie, "corps.txt"), "wb") as f:
                    f.write(partie.get_payload(decode=True))
        with open(os.path.join(self.sortie, "sujet.txt"), "w", encoding="utf-8") as f:
            f.write(str(message["Subject"]))
        return "250 Message accepted"


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--tls", nargs=2, metavar=("CERT", "KEY"))
    p.add_argument("--utilisateur", default="")
    p.add_argument("--mot-de-passe", default="")
    p.add_argument("--journal", required=True)
    p.add_argument("--sortie", required=True)
    a = p.parse_args()

    journal = Journal(a.journal)

    def authentifier(server, session, envelope, mechanism, auth_data):
        ok = auth_data.login.decode() == a.utilisateur and auth_data.password.decode() == a.mot_de_passe
        journal.noter("AUTH", ok=ok, tls=session.ssl is not None)
        # handled=False: the server itself answers 535 to a refused login
        return AuthResult(success=ok, handled=False)

    contexte = None
    if a.tls:
        contexte = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        contexte.load_cert_chain(a.tls[0], a.tls[1])

    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        port = s.getsockname()[1]

    controleur = Controller(
        Gestionnaire(journal, a.sortie),
        hostname="127.0.0.1",
        port=port,
        tls_context=contexte,
        require_starttls=contexte is not None,
        authenticator=authentifier,
        auth_required=True,
        auth_require_tls=True,
        server_hostname="localhost",
    )
    controleur.start()
    print("PORT %d" % port, flush=True)
    try:
        sys.stdin.read()
    finally:
        controleur.stop()


if __name__ == "__main__":
    main()

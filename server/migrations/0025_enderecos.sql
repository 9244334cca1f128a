-- The addresses (IPv6 ones by their /64) each account has signed in from, and
-- when last (seconds since the epoch): wrong passwords for the account from
-- everywhere hold back every other address, never these.
CREATE TABLE logins.endereco (
  ID_USU INTEGER NOT NULL,
  ENDERECO TEXT NOT NULL,
  ULTIMA INTEGER NOT NULL,
  PRIMARY KEY (ID_USU, ENDERECO)
);

-- Sign-in failures (FALHA: per key, how many, held back until ATE) and counted
-- requests (EVENTO), kept in the database so that every server process sharing
-- it holds the same counts. Times are milliseconds since the epoch.
CREATE TABLE logins.falha (
  CHAVE TEXT PRIMARY KEY,
  CONTAGEM INTEGER NOT NULL,
  ATE INTEGER NOT NULL,
  ULTIMA INTEGER NOT NULL
);
CREATE TABLE logins.evento (
  CHAVE TEXT NOT NULL,
  EM INTEGER NOT NULL
);
CREATE INDEX logins.evento_chave ON evento(CHAVE, EM);

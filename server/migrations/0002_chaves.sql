-- Keys e-mailed by the account methods: registration (TIPO 'C', ALVO the new
-- address), password reset ('R', ID_USU the account) and e-mail change ('E',
-- ID_USU the account, ALVO the new address). Only a hash of each key is kept;
-- a key lives until EXPIRA (seconds since the epoch) or until too many wrong tries.
CREATE TABLE logins.chave (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  TIPO TEXT NOT NULL,
  ID_USU INTEGER NOT NULL DEFAULT 0,
  ALVO TEXT NOT NULL DEFAULT '',
  HASH TEXT NOT NULL,
  EXPIRA INTEGER NOT NULL,
  TENTATIVAS INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX logins.chave_alvo ON chave(TIPO, ID_USU, ALVO);

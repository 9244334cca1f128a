-- Device keys: a copy of the program that remembers its sign-in keeps one of
-- these in place of the password. Only a hash of each key is stored; a key is
-- revoked by deleting its row.
CREATE TABLE logins.dispositivo (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  ID_USU INTEGER NOT NULL,
  CHAVE TEXT NOT NULL,
  CRIADA INTEGER NOT NULL,
  USADA INTEGER NOT NULL
);
CREATE UNIQUE INDEX logins.dispositivo_chave ON dispositivo(CHAVE);
CREATE INDEX logins.dispositivo_usu ON dispositivo(ID_USU);

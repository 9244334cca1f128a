-- Temporary control of a character: the campaign's master lets another player of it open,
-- save and poll the character until EXPIRA (seconds since the epoch), until the grantee's
-- sheet closes or until the master takes it back. Written only by ConcederControle and
-- RevogarControle; read by that master and the grantee.
CREATE TABLE campanha.concessao (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  ID_CMP INTEGER NOT NULL,
  ID_PER INTEGER NOT NULL,
  ID_USU INTEGER NOT NULL,
  CRIADO INTEGER NOT NULL,
  EXPIRA INTEGER NOT NULL
);
CREATE INDEX campanha.concessao_per ON concessao(ID_PER, ID_USU);
CREATE INDEX campanha.concessao_cmp ON concessao(ID_CMP);

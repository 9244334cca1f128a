-- A creature a user saves: its picture row carries the author and the name beside the
-- address, and the ids come from counters that only grow, so an id once given (and
-- perhaps copied into someone's local rules database) never names another row.
ALTER TABLE imagens.monstro ADD COLUMN ID_FON INTEGER;
ALTER TABLE imagens.monstro ADD COLUMN PAGINA TEXT;
ALTER TABLE imagens.monstro ADD COLUMN NOME TEXT;
ALTER TABLE imagens.monstro ADD COLUMN IDENTIFICAR TEXT;
ALTER TABLE imagens.monstro ADD COLUMN TIPO TEXT;
ALTER TABLE imagens.monstro ADD COLUMN SUBTIPO TEXT;
CREATE TABLE comum.sequencia (
  NOME TEXT PRIMARY KEY,
  PROXIMO INTEGER NOT NULL
);
-- Shared creatures start at 10001; their child rows above every catalogue row id.
INSERT INTO comum.sequencia (NOME, PROXIMO) VALUES ('monstro', 10001);
INSERT INTO comum.sequencia (NOME, PROXIMO) VALUES ('monstro_filho', 1000001);
-- A skill row's modifier is the ability's name ('DESTREZA'), as the editor writes it.
CREATE TABLE comum.monstro_prc_novo (
  ID INTEGER PRIMARY KEY,
  ID_MON INTEGER,
  ID_PRC INTEGER,
  GRADUACAO INTEGER,
  BONUS INTEGER,
  TIPO TEXT,
  MODIFICADOR TEXT
);
INSERT INTO comum.monstro_prc_novo (ID, ID_MON, ID_PRC, GRADUACAO, BONUS, TIPO, MODIFICADOR)
  SELECT ID, ID_MON, ID_PRC, GRADUACAO, BONUS, TIPO, MODIFICADOR FROM comum.monstro_prc;
DROP TABLE comum.monstro_prc;
ALTER TABLE comum.monstro_prc_novo RENAME TO monstro_prc;
CREATE INDEX comum.monstro_prc_mon ON monstro_prc(ID_MON);

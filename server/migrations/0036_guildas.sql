-- Guilds and organisations users write (LISTA "Guilda" or "Organização"), shared by
-- COMUM: 0 only their creator, 1 read by all, 2 the description also changed by higher
-- access levels, 3 by everyone. ID_CMP holds the creator's id; BUSCA is the name in
-- lower case without accents, written by the server. A campaign's chosen entries are
-- the rows of comum.orgs, one per entry and campaign.
CREATE TABLE comum.listas (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  ID_USU INTEGER NOT NULL,
  ID_CMP INTEGER,
  COMUM INTEGER NOT NULL DEFAULT 1,
  LISTA TEXT,
  NOME TEXT,
  BUSCA TEXT,
  DESCRICAO TEXT
);
CREATE INDEX comum.listas_usu ON listas(ID_USU);
CREATE TABLE comum.orgs (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  ID_ORG INTEGER NOT NULL,
  ID_CMP INTEGER NOT NULL
);
CREATE UNIQUE INDEX comum.orgs_org_cmp ON orgs(ID_ORG, ID_CMP);
CREATE INDEX comum.orgs_cmp ON orgs(ID_CMP);

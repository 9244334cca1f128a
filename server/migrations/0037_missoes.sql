-- Side quests every user shares (ND_DE/ND_A the level range, 0 and 99 for any), and one
-- rating (1 to 5 stars) per user and quest. NOTA is 10 minus the average rating ("6.50"),
-- written by AvaliarMissao alone; a quest never rated has none.
CREATE TABLE comum.sidequest (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  ID_USU INTEGER NOT NULL,
  ID_MUN INTEGER NOT NULL DEFAULT 0,
  ID_CIT INTEGER NOT NULL DEFAULT 0,
  TITULO TEXT,
  RESUMO TEXT,
  DESCRICAO TEXT,
  ND_DE INTEGER NOT NULL DEFAULT 0,
  ND_A INTEGER NOT NULL DEFAULT 99,
  AMBIENTE TEXT,
  NOTA TEXT
);
CREATE INDEX comum.sidequest_usu ON sidequest(ID_USU);
CREATE TABLE comum.avalia (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  ID_SD INTEGER NOT NULL,
  ID_USU INTEGER NOT NULL,
  NOTA INTEGER NOT NULL
);
CREATE UNIQUE INDEX comum.avalia_sd_usu ON avalia(ID_SD, ID_USU);

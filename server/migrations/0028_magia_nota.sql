-- A user's own note on a spell: for one character (ID_PER) or for the spell in general
-- (ID_PER 0), with the campaign it was written in. One row per user, character and spell;
-- each user reads and writes only his own.
CREATE TABLE comum.magia (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  ID_MAG INTEGER NOT NULL,
  ID_PER INTEGER NOT NULL DEFAULT 0,
  ID_USU INTEGER NOT NULL,
  ID_CMP INTEGER NOT NULL DEFAULT 0,
  MAGIA TEXT,
  NOTA TEXT
);
CREATE UNIQUE INDEX comum.magia_usu_per_mag ON magia(ID_USU, ID_PER, ID_MAG);
CREATE INDEX comum.magia_cmp ON magia(ID_CMP, ID_MAG);

-- Which server process serves an addressee's channel queue from its memory:
-- PROCESSO names the process (a name it picks at each start) and ATE, in
-- milliseconds since the epoch, when its claim lapses unless renewed; SESSAO
-- what shows it alive (its process id here, its connection's on PostgreSQL).
-- Other processes leave the queue alone until the claim lapses or its holder
-- is gone, and may take it over after.
CREATE TABLE campanha.canal_dono (
  ID_CMP INTEGER NOT NULL,
  DEST TEXT NOT NULL,
  ID_DEST INTEGER NOT NULL,
  PROCESSO TEXT NOT NULL,
  ATE INTEGER NOT NULL,
  SESSAO INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (ID_CMP, DEST, ID_DEST)
);

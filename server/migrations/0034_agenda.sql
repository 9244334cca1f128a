-- The shared calendar's entries: each row one user's day status (TP 1), work-shift
-- schedule (TP 2) or appointment (TP 3). The old table's rows are kept aside for a later
-- migration to carry into this one. A session time's rows
-- hold its creator's row id in ID_COM (its own id on the creator's row), the campaign
-- in ID_CMP, the scheduling user in ID_MRQ and the member's answer in STS. One schedule
-- per user and one status per user and day.
ALTER TABLE logins.agenda RENAME TO agenda_antiga;
CREATE TABLE logins.agenda (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  ID_USU INTEGER,
  TP INTEGER,
  TIPO TEXT,
  DIA DATETIME,
  SEM INTEGER,
  INI INTEGER,
  FIM INTEGER,
  COMPROMISSO TEXT,
  REP INTEGER,
  ID_COM INTEGER,
  ID_CMP INTEGER,
  ID_MRQ INTEGER,
  STS INTEGER
);
CREATE INDEX logins.agenda_usu_dia ON agenda(ID_USU, DIA);
CREATE INDEX logins.agenda_com ON agenda(ID_COM);
CREATE INDEX logins.agenda_cmp ON agenda(ID_CMP);
CREATE UNIQUE INDEX logins.agenda_escala ON agenda(ID_USU) WHERE TP = 2;
CREATE UNIQUE INDEX logins.agenda_status ON agenda(ID_USU, DIA) WHERE TP = 1;

-- Shops a campaign's master hides from its players: one row per campaign and shop,
-- written only by OcultarComercios (with [Comercios] Proibidos of the campaign's
-- settings, in the same transaction), read by the campaign's master.
CREATE TABLE campanha.comercios_ocultos (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  ID_CMP INTEGER NOT NULL,
  ID_LOC INTEGER NOT NULL
);
CREATE UNIQUE INDEX campanha.comercios_ocultos_par ON comercios_ocultos(ID_CMP, ID_LOC);
CREATE INDEX campanha.comercios_ocultos_loc ON comercios_ocultos(ID_LOC);

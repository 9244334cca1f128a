-- Active effects as the effects service writes them: the action id (ID_AÇA), the round
-- the effect started in (RODADA), the round it ends at (RODS) and its targets (ALVOS).
-- Rows written before keep their values: the owner (DONO) and origin (ORIGEM) fill TIPO
-- and ORG where those are empty, the start round and duration become RODADA and
-- RODADA + duration. The old columns go.
ALTER TABLE campanha.ativos ADD COLUMN ID_AÇA INTEGER;
ALTER TABLE campanha.ativos ADD COLUMN RODADA INTEGER;
ALTER TABLE campanha.ativos ADD COLUMN RODS INTEGER;
ALTER TABLE campanha.ativos ADD COLUMN ALVOS TEXT;
UPDATE campanha.ativos SET
  TIPO = COALESCE(NULLIF(TIPO, ''), DONO),
  ORG = COALESCE(NULLIF(ORG, ''), ORIGEM),
  ID_AÇA = ID_ACAO,
  RODADA = INICIO,
  RODS = CASE WHEN DURACAO IS NULL THEN NULL ELSE COALESCE(INICIO, 0) + DURACAO END;
ALTER TABLE campanha.ativos DROP COLUMN DONO;
ALTER TABLE campanha.ativos DROP COLUMN ORIGEM;
ALTER TABLE campanha.ativos DROP COLUMN ID_ACAO;
ALTER TABLE campanha.ativos DROP COLUMN INICIO;
ALTER TABLE campanha.ativos DROP COLUMN DURACAO;
-- One owner's row of an action in a campaign is looked up on every switch.
CREATE INDEX campanha.ativos_acao ON ativos(TIPO, ID_AÇA, ID_CMP);

-- Active effects name their owner (TIPO: "PDJ_" + character id for a player character)
-- and the source of the effect (ORG: "MAG_12", "TAL_78", ...).
ALTER TABLE campanha.ativos ADD COLUMN TIPO TEXT;
ALTER TABLE campanha.ativos ADD COLUMN ORG TEXT;
CREATE INDEX campanha.ativos_tipo ON ativos(TIPO);

-- A character that changes campaign leaves its effects of the old one behind: they go
-- with the change, in the same transaction.
CREATE TRIGGER campanha.personagem_ativos AFTER UPDATE OF ID_CMP ON personagem
WHEN OLD.ID_CMP IS NOT NEW.ID_CMP
BEGIN
  DELETE FROM ativos WHERE COALESCE(ID_CMP, 0) = COALESCE(OLD.ID_CMP, 0)
    AND (ID_PER = OLD.ID OR TIPO = 'PDJ_' || OLD.ID);
END;

-- Owner key and origin of active effects; effects of a campaign a character leaves
-- (see the shared file).
ALTER TABLE campanha.ativos ADD COLUMN TIPO TEXT COLLATE "C";
ALTER TABLE campanha.ativos ADD COLUMN ORG TEXT COLLATE "C";
CREATE INDEX ativos_tipo ON campanha.ativos(TIPO);

CREATE FUNCTION campanha.personagem_ativos() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM campanha.ativos WHERE COALESCE(ID_CMP, 0) = COALESCE(OLD.ID_CMP, 0)
    AND (ID_PER = OLD.ID OR TIPO = 'PDJ_' || OLD.ID::text);
  RETURN NULL;
END
$$;

CREATE TRIGGER personagem_ativos AFTER UPDATE OF ID_CMP ON campanha.personagem
  FOR EACH ROW WHEN (OLD.ID_CMP IS DISTINCT FROM NEW.ID_CMP)
  EXECUTE FUNCTION campanha.personagem_ativos();

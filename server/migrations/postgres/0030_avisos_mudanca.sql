-- Every commit that may change who polls what on the live channel, or that
-- queues a command, tells every server process on channel "tavro_mudou" (NOTIFY
-- is delivered only once the transaction commits): "D" for rights, "F|campaign|dest|id"
-- for a queue. The committing connection also finds the same list, ";" after
-- each, in its transaction's setting tavro.mudou, to move its own counters at once.
CREATE FUNCTION tavro.mudou() RETURNS trigger LANGUAGE plpgsql SET search_path = pg_catalog AS $$
DECLARE
  aviso text;
  feitos text;
BEGIN
  IF TG_TABLE_NAME = 'callback' THEN
    aviso := 'F|' || NEW.id_cmp || '|' || NEW.dest || '|' || NEW.id_dest;
  ELSE
    aviso := 'D';
  END IF;
  PERFORM pg_notify('tavro_mudou', aviso);
  feitos := coalesce(current_setting('tavro.mudou', true), '');
  -- A long list is cut: its reader then takes every counter as moved.
  IF length(feitos) < 4000 AND position(aviso || ';' IN feitos) = 0 THEN
    PERFORM set_config('tavro.mudou', feitos || aviso || ';', true);
  ELSIF length(feitos) >= 4000 AND right(feitos, 1) <> '*' THEN
    PERFORM set_config('tavro.mudou', feitos || '*', true);
  END IF;
  RETURN NULL;
END $$;

CREATE TRIGGER tavro_mudou AFTER INSERT OR DELETE OR UPDATE OF ID, ID_USU OR TRUNCATE ON campanha.campanha
  FOR EACH STATEMENT EXECUTE FUNCTION tavro.mudou();
CREATE TRIGGER tavro_mudou AFTER INSERT OR DELETE OR UPDATE OF ID, ID_USU, ID_CMP, TP OR TRUNCATE
  ON campanha.personagem FOR EACH STATEMENT EXECUTE FUNCTION tavro.mudou();
CREATE TRIGGER tavro_mudou AFTER INSERT OR DELETE OR UPDATE OR TRUNCATE ON campanha.convite
  FOR EACH STATEMENT EXECUTE FUNCTION tavro.mudou();
CREATE TRIGGER tavro_mudou AFTER INSERT OR DELETE OR UPDATE OR TRUNCATE ON campanha.concessao
  FOR EACH STATEMENT EXECUTE FUNCTION tavro.mudou();
CREATE TRIGGER tavro_mudou AFTER INSERT OR UPDATE OF ID_CMP, DEST, ID_DEST ON campanha.callback
  FOR EACH ROW EXECUTE FUNCTION tavro.mudou();

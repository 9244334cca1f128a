-- The turn log (campanha.campanha TURNOS) as anyone but the campaign's master reads it:
-- the twin of the function the server registers on SQLite, kept equal to it by the
-- parity test. Every part from "<MST>" to the next "</MST>" goes, tags included; a
-- "<MST>" never closed hides the rest.
CREATE FUNCTION campanha.tavro_turnos_jogador(log text) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE
SET search_path = pg_catalog
AS $$
DECLARE
  resto text := log;
  saida text := '';
  i integer;
  f integer;
BEGIN
  LOOP
    i := strpos(resto, '<MST>');
    IF i = 0 THEN
      RETURN saida || resto;
    END IF;
    saida := saida || substr(resto, 1, i - 1);
    resto := substr(resto, i + 5);
    f := strpos(resto, '</MST>');
    IF f = 0 THEN
      RETURN saida;
    END IF;
    resto := substr(resto, f + 6);
  END LOOP;
END
$$;

-- The scene document (campanha.campanha VTT) as anyone but the campaign's master reads
-- it: the twin of the function the server registers on SQLite (the scene codec's
-- players' view), kept equal to it by the parity test. Line by line as the INI reader
-- splits them; in the sections whose name starts "Even", each row keeps its kind data
-- (field 15) only for a portal (kind 2) and its message (field 10) only for the
-- recipients 2 and 3, numbers read as the event reader reads them. Line ends become
-- CR LF.
CREATE FUNCTION campanha.tavro_vtt_jogador(doc text) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE
SET search_path = pg_catalog
AS $$
DECLARE
  linhas text[];
  t text;
  nome text;
  valor text;
  novo text;
  f text[];
  n integer;
  eq integer;
  eventos boolean := false;
  brancos text := '';
BEGIN
  FOR i IN 1 .. 32 LOOP
    brancos := brancos || chr(i);
  END LOOP;
  linhas := string_to_array(replace(replace(doc, E'\r\n', E'\n'), E'\r', E'\n'), E'\n');
  FOR i IN 1 .. coalesce(array_length(linhas, 1), 0) LOOP
    t := btrim(linhas[i], brancos);
    IF t = '' OR left(t, 1) = ';' THEN
      CONTINUE;
    END IF;
    IF length(t) >= 2 AND left(t, 1) = '[' AND right(t, 1) = ']' THEN
      nome := btrim(substr(t, 2, length(t) - 2), brancos);
      eventos := lower(left(nome, 4)) = 'even';
      CONTINUE;
    END IF;
    eq := strpos(t, '=');
    IF NOT eventos OR eq = 0 THEN
      CONTINUE;
    END IF;
    valor := btrim(substr(t, eq + 1), brancos);
    IF strpos(valor, '|') = 0 THEN
      CONTINUE;
    END IF;
    f := string_to_array(valor, '|');
    n := array_length(f, 1);
    IF n >= 15 AND btrim(f[7], brancos) !~ '^\+?0*2$' THEN
      f[15] := '';
    END IF;
    IF n >= 10 AND btrim(f[9], brancos) !~ '^\+?0*[23]$' THEN
      f[10] := '';
    END IF;
    novo := array_to_string(f, '|');
    IF novo <> valor THEN
      linhas[i] := btrim(left(t, eq - 1), brancos) || '=' || novo;
    END IF;
  END LOOP;
  RETURN array_to_string(linhas, E'\r\n');
END
$$;

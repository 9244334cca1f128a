-- A sale's money row names the row it sold (see the shared migration).
ALTER TABLE campanha.itens ADD COLUMN ID_VENDIDO BIGINT;
-- The value of a key of an INI document as the server's INI reader gives it: lines
-- trimmed of blanks and control characters, ";" comments skipped, names compared
-- without case, a section or key seen again ignored; NULL when absent.
CREATE FUNCTION campanha.tavro_ini_valor(doc text, secao text, chave text) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE
SET search_path = pg_catalog
AS $$
DECLARE
  linhas text[];
  t text;
  nome text;
  eq integer;
  dentro boolean := false;
  vistas text[] := '{}';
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
      nome := lower(btrim(substr(t, 2, length(t) - 2), brancos));
      IF dentro OR nome = ANY (vistas) THEN
        -- the section was read whole, or this heading repeats one: its lines are not read
        IF dentro THEN
          RETURN NULL;
        END IF;
        dentro := false;
      ELSE
        vistas := vistas || nome;
        dentro := nome = lower(secao);
      END IF;
      CONTINUE;
    END IF;
    IF NOT dentro THEN
      CONTINUE;
    END IF;
    eq := strpos(t, '=');
    IF eq = 0 THEN
      IF lower(t) = lower(chave) THEN
        RETURN '';
      END IF;
    ELSIF lower(btrim(left(t, eq - 1), brancos)) = lower(chave) THEN
      RETURN btrim(substr(t, eq + 1), brancos);
    END IF;
  END LOOP;
  RETURN NULL;
END
$$;

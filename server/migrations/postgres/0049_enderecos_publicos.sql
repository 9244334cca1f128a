-- Whether an address other copies fetch may be stored (1) or not (0): empty, a path of
-- the copy's own picture store (no scheme, not "//host"), or http(s) with a public host. The twin of the server's SQLite function of the same name: no
-- local-only or single-label name, no IPv6 literal, an IPv4 host only in four plain
-- decimal parts and outside the loopback, private, link-local, shared, test, multicast
-- and reserved ranges; with locais (the server's local_addresses) any http(s) host.
CREATE FUNCTION campanha.tavro_endereco_publico(url text, locais integer) RETURNS integer
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE
SET search_path = pg_catalog
AS $$
DECLARE
  brancos text := '';
  -- A backslash in a bracket expression, written without one in this text.
  barra text := chr(92) || chr(92);
  t text;
  resto text;
  host text;
  ultimo text;
  partes text[];
  a integer;
  b integer;
BEGIN
  FOR i IN 1 .. 32 LOOP
    brancos := brancos || chr(i);
  END LOOP;
  t := btrim(lower(coalesce(url, '')), brancos);
  IF t = '' THEN
    RETURN 1;
  END IF;
  -- A path without a scheme names a file of the copy's own picture store.
  IF t !~ ('^[^/?#' || barra || ']*:') THEN
    IF t ~ ('^[/' || barra || '][/' || barra || ']') THEN
      RETURN 0;
    END IF;
    RETURN 1;
  END IF;
  IF left(t, 7) = 'http://' THEN
    resto := substr(t, 8);
  ELSIF left(t, 8) = 'https://' THEN
    resto := substr(t, 9);
  ELSE
    RETURN 0;
  END IF;
  host := substring(resto from ('^[^/?#' || barra || ']*'));
  host := regexp_replace(host, '^.*@', '');
  IF host = '' OR left(host, 1) = '[' THEN
    RETURN 0;
  END IF;
  IF position(':' in host) > 0 THEN
    IF substr(host, position(':' in host) + 1) !~ '^[0-9]*$' THEN
      RETURN 0;
    END IF;
    host := left(host, position(':' in host) - 1);
  END IF;
  IF right(host, 1) = '.' THEN
    host := left(host, length(host) - 1);
  END IF;
  -- A server whose group keeps its pictures on its own network takes any host.
  IF coalesce(locais, 0) <> 0 THEN
    RETURN CASE WHEN host = '' THEN 0 ELSE 1 END;
  END IF;
  IF host = '' OR position('.' in host) = 0 THEN
    RETURN 0;
  END IF;
  ultimo := substring(host from '[^.]*$');
  IF ultimo IN ('localhost', 'local', 'internal', 'lan', 'home', 'corp', 'intranet', 'arpa') THEN
    RETURN 0;
  END IF;
  IF ultimo = '' OR ultimo ~ '^[0-9]+$' OR left(ultimo, 2) = '0x' THEN
    IF host !~ '^(0|[1-9][0-9]{0,2})[.](0|[1-9][0-9]{0,2})[.](0|[1-9][0-9]{0,2})[.](0|[1-9][0-9]{0,2})$' THEN
      RETURN 0;
    END IF;
    partes := string_to_array(host, '.');
    IF partes[1]::integer > 255 OR partes[2]::integer > 255 OR partes[3]::integer > 255 OR partes[4]::integer > 255 THEN
      RETURN 0;
    END IF;
    a := partes[1]::integer;
    b := partes[2]::integer;
    IF a = 0 OR a = 10 OR a = 127 OR (a = 169 AND b = 254) OR (a = 172 AND b BETWEEN 16 AND 31)
       OR (a = 192 AND b = 168) OR (a = 100 AND b BETWEEN 64 AND 127) OR (a = 192 AND b = 0)
       OR (a = 198 AND b IN (18, 19)) OR a >= 224 THEN
      RETURN 0;
    END IF;
  END IF;
  RETURN 1;
END;
$$;

-- A sale's money row names the row it sold (ID_VENDIDO), so undoing the sale finds it.
-- The server registers tavro_ini_valor(doc, section, key) on every SQLite connection
-- (the INI reader's value of a key); PostgreSQL gets its twin here.
ALTER TABLE campanha.itens ADD COLUMN ID_VENDIDO INTEGER;

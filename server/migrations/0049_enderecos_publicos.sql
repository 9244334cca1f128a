-- Addresses other copies fetch (token pictures, creature pictures, library scenes...) are
-- stored only as http(s) with a public host: the row rules call tavro_endereco_publico,
-- which the server registers on every SQLite connection; PostgreSQL gets its twin here.
SELECT 1;

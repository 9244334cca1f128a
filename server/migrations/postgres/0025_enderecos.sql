-- Addresses each account has signed in from (see the shared file).
CREATE TABLE logins.endereco (
  ID_USU BIGINT NOT NULL,
  ENDERECO TEXT COLLATE "C" NOT NULL,
  ULTIMA BIGINT NOT NULL,
  PRIMARY KEY (ID_USU, ENDERECO)
);

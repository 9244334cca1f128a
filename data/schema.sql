-- Rules database "dd.dll": every table the program reads, plus its three working tables.
--
-- Conventions kept by every table:
--  * ids and foreign keys are INTEGER, so conditions written "ID = 012", "ID in (1,2)",
--    "QTD_DV <= 5" or "Coalesce(AJUSTENIVEL,0) > 0" compare numbers, not text;
--  * numeric columns are INTEGER or REAL; texts the program parses (dice "d8", formulas,
--    tagged benefit and prerequisite strings, comma lists) stay TEXT;
--  * every table with a DESCRICAO has an integer ID, because the update rows replace
--    descriptions by id;
--  * rules creatures keep ids below 10000: shared creatures are mirrored into the creature
--    tables from 10000 up under the server's ids, so their child tables have an ID of their own;
--  * every table the rules browser lists has ID_FON and BUSCA (lower case, no accents).
-- Names are created lower case; the program also writes benMon and HSM, which SQLite folds.

PRAGMA foreign_keys = OFF;

-- Source books and settings -------------------------------------------------------------

CREATE TABLE cenario (
  ID        INTEGER PRIMARY KEY,
  CENARIO   TEXT,
  PLANTEAO  TEXT
);

-- 999 passes every setting filter; 99 is "Personalizado" (user-made content).
CREATE TABLE fonte (
  ID      INTEGER PRIMARY KEY,
  LIVRO   TEXT,
  ID_CEN  INTEGER,
  BASICO  INTEGER
);

-- Character rules -----------------------------------------------------------------------

-- TIPO is one of "Inicial", "Prestígio", "Épico", "Raça" (racial hit dice pseudo-class).
-- BBA is in twentieths per level and is never left empty (readers disagree on its default).
-- FORT/REFL/VONT hold "12" for a good save. INICIAL is the tagged starting package
-- (<POK>..</POK>, <ITM>..</ITM>, <PO>..</PO>), not a bare amount.
-- MAG_TIPO is stored as "Psiônica"; readers also accept "Psiônicas".
-- IDADE_INICIAL picks the column (1, 2 or 3) of the race's starting-age dice the class uses.
CREATE TABLE classe (
  ID              INTEGER PRIMARY KEY,
  CLASSE          TEXT NOT NULL UNIQUE,
  ABREV           TEXT,
  TIPO            TEXT,
  DV              TEXT,
  BBA             INTEGER NOT NULL DEFAULT 10,
  FORT            TEXT,
  REFL            TEXT,
  VONT            TEXT,
  PRC_NIV         INTEGER,
  ATRIBUTOS       TEXT,
  ID_FON          INTEGER,
  PAGINA          TEXT,
  INICIAL         TEXT,
  MAG_TIPO        TEXT,
  MOD_MAG_CD      TEXT,
  MOD_MAG_QTD     TEXT,
  CONJ_LIST       INTEGER,
  PRE_REQUISITOS  TEXT,
  IDADE_INICIAL   INTEGER,
  ARM_SIM         TEXT,
  ARM_COM         TEXT,
  ARM_EXO         TEXT,
  ARM_LEV         TEXT,
  ARM_MED         TEXT,
  ARM_PES         TEXT,
  ESCUDOS         TEXT,
  BUSCA           TEXT,
  OUTROS          TEXT,
  DESCRICAO       TEXT
);
CREATE INDEX classe_busca ON classe(BUSCA);
CREATE INDEX classe_tipo ON classe(TIPO);

-- Weapons of a class; ID_TAL/ID_ESP/ID_DOM own the row instead when a feat, special ability
-- or domain grants the proficiency.
CREATE TABLE classe_arm (
  ID      INTEGER PRIMARY KEY,
  ID_CLA  INTEGER,
  ID_ARM  INTEGER,
  ID_TAL  INTEGER,
  ID_ESP  INTEGER,
  ID_DOM  INTEGER
);
CREATE INDEX classe_arm_cla ON classe_arm(ID_CLA);

-- MD0..MD9 spells per day (NULL = no spells of that circle), MC0..MC9 spells known.
CREATE TABLE classe_niv (
  ID      INTEGER PRIMARY KEY,
  ID_CLA  INTEGER NOT NULL,
  NIVEL   INTEGER NOT NULL,
  MD0 INTEGER, MD1 INTEGER, MD2 INTEGER, MD3 INTEGER, MD4 INTEGER,
  MD5 INTEGER, MD6 INTEGER, MD7 INTEGER, MD8 INTEGER, MD9 INTEGER,
  MC0 INTEGER, MC1 INTEGER, MC2 INTEGER, MC3 INTEGER, MC4 INTEGER,
  MC5 INTEGER, MC6 INTEGER, MC7 INTEGER, MC8 INTEGER, MC9 INTEGER,
  CA      INTEGER,
  NCA     INTEGER,
  PODER   INTEGER,
  UNIQUE (ID_CLA, NIVEL)
);

CREATE TABLE classe_niv_tal (
  ID         INTEGER PRIMARY KEY,
  ID_CLA     INTEGER NOT NULL,
  NIVEL      INTEGER NOT NULL,
  ID_TAL     INTEGER,
  ID_TB      INTEGER,
  TAL_DIA    TEXT,
  TAL_DESC   TEXT,
  TAL_BONUS  INTEGER
);
CREATE INDEX classe_niv_tal_cla ON classe_niv_tal(ID_CLA, NIVEL);
CREATE INDEX classe_niv_tal_tal ON classe_niv_tal(ID_TAL);

CREATE TABLE classe_prc (
  ID         INTEGER PRIMARY KEY,
  ID_CLA     INTEGER NOT NULL,
  ID_PRC     INTEGER NOT NULL,
  DE_CLASSE  INTEGER,
  EXIGIDO    INTEGER,
  TIPO       TEXT
);
CREATE INDEX classe_prc_cla ON classe_prc(ID_CLA);

-- TIPO "Classe" marks class features (left out of feat lists).
CREATE TABLE talento (
  ID              INTEGER PRIMARY KEY,
  TALENTO         TEXT NOT NULL UNIQUE,
  BUSCA           TEXT,
  TIPO            TEXT,
  TP              TEXT,
  PRE_REQUISITOS  TEXT,
  BENEFICIOS      TEXT,
  DESCRICAO       TEXT,
  RESUMO          TEXT,
  ID_FON          INTEGER,
  PAGINA          TEXT,
  ADD_GUER        INTEGER,
  ADD_MAGO        INTEGER,
  ADD_MONGE       INTEGER,
  ID_ACAO         INTEGER,
  MAX             TEXT,
  TEMPO           TEXT,
  OPORTUNIDADE    TEXT,
  AUTOMACAO       INTEGER
);
CREATE INDEX talento_busca ON talento(BUSCA);

-- SEM_GRAD: 0 usable untrained, 1 trained only, 2 and 3 special untrained rules.
-- 17 is the "every Knowledge" pseudo-skill. SUBTIPO "1" and the typed ids (5, 15, 17, 30,
-- 38, 43, 52) agree. Ids follow the Portuguese alphabetical order of the skills: 14 is
-- Knowledge (history), 21 Knowledge (religion) (the skill whose ranks help turning), 33
-- Spellcraft.
CREATE TABLE pericias (
  ID            INTEGER PRIMARY KEY,
  PERICIA       TEXT NOT NULL UNIQUE,
  ATRIBUTO      TEXT,
  SEM_GRAD      INTEGER,
  PENARD        INTEGER,
  BUSCA         TEXT,
  ID_FON        INTEGER,
  PAGINA        TEXT,
  DESCRICAO     TEXT,
  TEMPO         TEXT,
  OPORTUNIDADE  TEXT,
  SUBTIPO       TEXT,
  RENOMEAR      TEXT
);
CREATE INDEX pericias_busca ON pericias(BUSCA);

CREATE TABLE sinergias (
  ID           INTEGER PRIMARY KEY,
  ID_PRC_GRAD  INTEGER NOT NULL,
  ID_PRC_SIN   INTEGER NOT NULL,
  CONDICAO     TEXT
);
CREATE INDEX sinergias_grad ON sinergias(ID_PRC_GRAD);

-- "Empty" CD/PROG is NULL or -99.
CREATE TABLE per_cd (
  ID      INTEGER PRIMARY KEY,
  ID_PRC  INTEGER,
  ACAO    TEXT,
  CD      INTEGER,
  PROG    INTEGER,
  MAX     INTEGER,
  SOMA    INTEGER
);
CREATE INDEX per_cd_prc ON per_cd(ID_PRC);

-- Read by ID and by NIVEL: both hold the character level. ID_SIS 1 = d20 3.5 on every row.
CREATE TABLE xppo (
  ID      INTEGER PRIMARY KEY,
  NIVEL   INTEGER NOT NULL,
  XP      INTEGER NOT NULL,
  PO      REAL,
  ID_SIS  INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX xppo_nivel ON xppo(NIVEL);

-- XP one creature of challenge rating n is worth to one character of level ID.
CREATE TABLE xp_nep (
  ID INTEGER PRIMARY KEY,
  ND1 INTEGER, ND2 INTEGER, ND3 INTEGER, ND4 INTEGER, ND5 INTEGER,
  ND6 INTEGER, ND7 INTEGER, ND8 INTEGER, ND9 INTEGER, ND10 INTEGER,
  ND11 INTEGER, ND12 INTEGER, ND13 INTEGER, ND14 INTEGER, ND15 INTEGER,
  ND16 INTEGER, ND17 INTEGER, ND18 INTEGER, ND19 INTEGER, ND20 INTEGER,
  ND21 INTEGER, ND22 INTEGER, ND23 INTEGER, ND24 INTEGER, ND25 INTEGER,
  ND26 INTEGER, ND27 INTEGER, ND28 INTEGER, ND29 INTEGER, ND30 INTEGER
);

-- Load limits in kilograms.
CREATE TABLE carga (
  FORCA        INTEGER PRIMARY KEY,
  DD35_LEVE    REAL,
  DD35_MEDIA   REAL,
  DD35_PESADA  REAL
);

-- The ten size steps; ID = the engine's 0-based step + 1.
CREATE TABLE tamanho (
  ID            INTEGER PRIMARY KEY,
  ANTERIOR      TEXT,
  ATUAL         TEXT NOT NULL UNIQUE,
  FORCA         INTEGER,
  DESTREZA      INTEGER,
  CONSTITUICAO  INTEGER,
  CA_NATURAL    INTEGER,
  AC_CA         INTEGER,
  MOD_TAM       INTEGER,
  CARGA         REAL,
  QUADRUPEDES   REAL,
  ESPACO        REAL,
  ALCANCE       REAL,
  AGARRAR       INTEGER,
  ESCONDER      INTEGER,
  ATROPELAR     INTEGER
);

-- One row per damage progression, one column per size word spelled exactly as
-- tamanho.ATUAL (SQLite does not fold accented letters in names, so callers that upper-case
-- the size must map it back to this spelling).
CREATE TABLE dano (
  ID           INTEGER PRIMARY KEY,
  "Minúsculo"  TEXT,
  "Diminuto"   TEXT,
  "Miúdo"      TEXT,
  "Pequeno"    TEXT,
  "Médio"      TEXT,
  "Grande"     TEXT,
  "Enorme"     TEXT,
  "Imenso"     TEXT,
  "Colossal"   TEXT,
  "Colossal+"  TEXT
);
CREATE INDEX dano_medio ON dano("Médio");

-- Bonus types: ids 0..49 only (the program's cache keeps no other). ABREV is the name of
-- the matching column of beneficios and benmon.
CREATE TABLE bonus (
  ID        INTEGER PRIMARY KEY CHECK (ID BETWEEN 0 AND 49),
  BONUS     TEXT,
  ABREV     TEXT UNIQUE,
  SURPRESA  TEXT,
  TOQUE     TEXT,
  ACUMULA   TEXT
);

CREATE TABLE idiomas (
  ID      INTEGER PRIMARY KEY,
  IDIOMA  TEXT NOT NULL UNIQUE
);

-- TAMANHO is kept here too because the quick character creation reads it from raca.
-- IDADE_INICIAL holds the dice added to ADULTO for a new character, one per class column
-- ("1d4|1d6|2d6"); a race without them starts at ADULTO.
CREATE TABLE raca (
  ID          INTEGER PRIMARY KEY,
  ID_MON      INTEGER,
  RACA        TEXT NOT NULL,
  ID_CLA      INTEGER,
  ID_CLAFAV1  INTEGER,
  ID_CLAFAV2  INTEGER,
  ID_CLAFAVF  TEXT,
  TIPO        INTEGER,
  TP          INTEGER,
  NEP         INTEGER,
  ID_RAC_OR   INTEGER,
  RACIAL      TEXT,
  ALTURA      INTEGER,
  ALTURAF     INTEGER,
  PESO        REAL,
  PESOF       REAL,
  ADULTO      INTEGER,
  MADURO      INTEGER,
  VELHO       INTEGER,
  VENERAVEL   INTEGER,
  IDADE_INICIAL TEXT,
  TAMANHO     TEXT,
  ID_FON      INTEGER,
  PAGINA      TEXT,
  BUSCA       TEXT,
  DATA_AT     TEXT
);
CREATE INDEX raca_nome ON raca(RACA);
CREATE INDEX raca_mon ON raca(ID_MON);

-- TIPO 1 automatic language, 2 bonus-language choice.
CREATE TABLE raca_idm (
  ID      INTEGER PRIMARY KEY,
  ID_RAC  INTEGER NOT NULL,
  ID_IDM  INTEGER NOT NULL,
  TIPO    INTEGER
);
CREATE INDEX raca_idm_rac ON raca_idm(ID_RAC);

CREATE TABLE nomes (
  ID             INTEGER PRIMARY KEY,
  NOME           TEXT,
  TP             TEXT,
  RACIAL         TEXT,
  NACIONALIDADE  TEXT,
  SEXO           TEXT,
  SIGNIFICADO    TEXT
);
CREATE INDEX nomes_racial ON nomes(RACIAL, TP, SEXO);

-- Spells, domains, spell-like abilities -------------------------------------------------

-- FRACASSO (benefits applied to a target that fails its save) is read by the cast effect
-- although the spell contract omits it. A spell's circle belongs to a list (magias_cla) and
-- readers should take it from there; NIVEL only holds the lowest circle over all lists, so
-- the one reader that asks the spell row for it gets a number, not an error.
CREATE TABLE magias (
  ID             INTEGER PRIMARY KEY,
  MAGIA          TEXT NOT NULL,
  BUSCA          TEXT,
  FILTRO         TEXT,
  ID_ESC         INTEGER,
  TESTE          TEXT,
  RM             TEXT,
  EFEITO         TEXT,
  FORMULACAO     TEXT,
  COMP_V         TEXT,
  COMP_G         TEXT,
  COMP_M         TEXT,
  COMP_F         TEXT,
  COMP_FD        TEXT,
  COMP_XP        INTEGER,
  ALCANCE        TEXT,
  RESUMO         TEXT,
  DESCRICAO      TEXT,
  BENEFICIOS     TEXT,
  FRACASSO       TEXT,
  ID_FON         INTEGER,
  PAGINA         TEXT,
  ELEMENTO_TIPO  TEXT,
  MATERIAL       TEXT,
  FOCO           TEXT,
  CUSTO_PO       TEXT,
  AEA_DESC       TEXT,
  AEA_FIXO       TEXT,
  AEA_NUM        TEXT,
  AEA_NIV        TEXT,
  DUR_DESC       TEXT,
  DUR_FIXO       TEXT,
  DUR_NUM        TEXT,
  DUR_NIV        TEXT,
  DUR_MAX        INTEGER,
  DISCIPAVEL     TEXT,
  DANO_DESC      TEXT,
  DANO_FIXO      TEXT,
  DANO_NUM       TEXT,
  DANO_NIV       TEXT,
  DANO_MAX       INTEGER,
  ID_ITEM        TEXT,
  AUTOMACAO      TEXT,
  NIVEL          INTEGER
);
CREATE INDEX magias_nome ON magias(MAGIA);
CREATE INDEX magias_busca ON magias(BUSCA);

-- Class rows have ID_DOM NULL, domain rows ID_CLA NULL. ID_CLA is a class's CONJ_LIST.
CREATE TABLE magias_cla (
  ID      INTEGER PRIMARY KEY,
  ID_MAG  INTEGER NOT NULL,
  ID_CLA  INTEGER,
  ID_DOM  INTEGER,
  NIVEL   INTEGER NOT NULL
);
CREATE INDEX magias_cla_mag ON magias_cla(ID_MAG);
CREATE INDEX magias_cla_cla ON magias_cla(ID_CLA, NIVEL);
CREATE INDEX magias_cla_dom ON magias_cla(ID_DOM, NIVEL);

-- Ids below 11 schools, 11..18 martial disciplines, 20..25 psionic disciplines.
CREATE TABLE escola (
  ID         INTEGER PRIMARY KEY,
  ESCOLA     TEXT NOT NULL,
  BUSCA      TEXT,
  TIPO       TEXT,
  ID_FON     INTEGER,
  PAGINA     TEXT,
  ID_CEN     INTEGER,
  DESCRICAO  TEXT
);

CREATE TABLE dominio (
  ID            INTEGER PRIMARY KEY,
  DOMINIO       TEXT NOT NULL,
  BUSCA         TEXT,
  ID_FON        INTEGER,
  PAGINA        TEXT,
  ID_CEN        INTEGER,
  DESCRICAO     TEXT,
  BENEFICIOS    TEXT,
  ID_ACAO       INTEGER,
  TEMPO         TEXT,
  OPORTUNIDADE  TEXT,
  MAX           TEXT,
  AUTOMACAO     INTEGER
);
CREATE INDEX dominio_nome ON dominio(DOMINIO);

CREATE TABLE invocacoes (
  ID          INTEGER PRIMARY KEY,
  INVOCACAO   TEXT NOT NULL,
  CIRCULO     INTEGER,
  TIPO        TEXT,
  BUSCA       TEXT,
  ID_FON      INTEGER,
  PAGINA      TEXT,
  RESUMO      TEXT,
  DESCRICAO   TEXT,
  BENEFICIOS  TEXT
);

-- Exactly one owner column (ID_MON, ID_MOD, ID_TAL, ID_ITM) is set per row.
CREATE TABLE hsm (
  ID        INTEGER PRIMARY KEY,
  ID_MON    INTEGER,
  ID_MOD    INTEGER,
  ID_TAL    INTEGER,
  ID_ITM    INTEGER,
  ID_MAG    INTEGER,
  QTD_DIA   TEXT,
  NIV_CONJ  TEXT,
  ATRIBUTO  TEXT,
  TIPO      TEXT,
  ID_CLA    INTEGER,
  CIRCULO   INTEGER
);
CREATE INDEX hsm_mon ON hsm(ID_MON);
CREATE INDEX hsm_mod ON hsm(ID_MOD);
CREATE INDEX hsm_tal ON hsm(ID_TAL);
CREATE INDEX hsm_itm ON hsm(ID_ITM);

-- Items -----------------------------------------------------------------------------------

-- Ids 1..16 are money kinds (CLASSIFICACAO "Recurso"). MAGICO is the enhancement bonus as a
-- number; the masterwork mark "OP" only appears in customised item codes, never here.
CREATE TABLE item (
  ID              INTEGER PRIMARY KEY,
  ITEM            TEXT NOT NULL,
  BUSCA           TEXT,
  CLASSIFICACAO   TEXT,
  VALOR           REAL,
  PESO            REAL,
  FLUTUA          TEXT,
  CARGAS          INTEGER,
  CONSUMO         INTEGER,
  BENEFICIOS      TEXT,
  ESPACO          TEXT,
  IDENTIFICAR     TEXT,
  QUEBRA          TEXT,
  DUR             INTEGER,
  PV              INTEGER,
  MAGICO          INTEGER,
  MUNDANO         INTEGER,
  MATERIAL        INTEGER,
  TAMANHO         TEXT DEFAULT 'Médio',
  SIMILAR         TEXT,
  BASE            TEXT,
  CATEGORIA       TEXT,
  TIPO            TEXT,
  CLASSE          TEXT,
  QTDD            TEXT,
  DANO            TEXT,
  DECISIVO        INTEGER,
  MARGEM          INTEGER,
  DISTANCIA       REAL,
  HABILIDADES     TEXT,
  BONUS           INTEGER,
  DESTREZA        INTEGER,
  PENALIDADE      INTEGER,
  FALHA_ARC       INTEGER,
  DESLOCA         TEXT,
  ID_MUN          INTEGER,
  ID_FON          INTEGER,
  PAGINA          TEXT,
  DESCRICAO       TEXT,
  AUTOMACAO       INTEGER,
  ID_ACAO         INTEGER,
  TEMPO           TEXT,
  OPORTUNIDADE    TEXT,
  MAX             TEXT,
  X               INTEGER
);
CREATE INDEX item_nome ON item(ITEM);
CREATE INDEX item_busca ON item(BUSCA);
CREATE INDEX item_class ON item(CLASSIFICACAO);

CREATE TABLE materiais (
  ID           INTEGER PRIMARY KEY,
  NOME         TEXT NOT NULL,
  BUSCA        TEXT,
  EQUIPAMENTO  TEXT,
  PRECO        TEXT,
  RENOMEAR     TEXT,
  PESO         TEXT,
  DUR          INTEGER,
  PV           INTEGER,
  BENEFICIOS   TEXT,
  ID_FON       INTEGER,
  ID_CEN       INTEGER,
  PAGINA       TEXT,
  DESCRICAO    TEXT
);

CREATE TABLE habilidades (
  ID          INTEGER PRIMARY KEY,
  HABILIDADE  TEXT NOT NULL,
  BUSCA       TEXT,
  TIPO        TEXT,
  BONUS       INTEGER,
  CUSTO       REAL,
  RENOMEAR    TEXT,
  BENEFICIOS  TEXT,
  ID_FON      INTEGER,
  PAGINA      TEXT,
  DESCRICAO   TEXT
);

-- Creatures, templates, shapes and allies ------------------------------------------------

-- FORTITUDE/REFLEXOS/VONTADE: 12 = good progression. ORG is the same text as ORGANIZACAO
-- (the troop builder reads ORG); the importer fills both.
CREATE TABLE monstro (
  ID            INTEGER PRIMARY KEY,
  MONSTRO       TEXT NOT NULL,
  BUSCA         TEXT,
  TIPO          TEXT,
  SUBTIPO       TEXT,
  TAMANHO       TEXT,
  DV            TEXT,
  QTD_DV        INTEGER,
  BIPEDE        TEXT,
  AJUSTENIVEL   INTEGER,
  ESPACO        REAL,
  ALCANCE       REAL,
  DESL_TERRA    TEXT,
  DESL_NADO     TEXT,
  DESL_ESCALA   TEXT,
  DESL_VOO      TEXT,
  DESL_ESCAVA   TEXT,
  TIPO_VOO      TEXT,
  FORCA         INTEGER,
  DESTREZA      INTEGER,
  CONSTITUICAO  INTEGER,
  INTELIGENCIA  INTEGER,
  SABEDORIA     INTEGER,
  CARISMA       INTEGER,
  FOR_MOD       TEXT,
  DES_MOD       TEXT,
  CON_MOD       TEXT,
  INT_MOD       TEXT,
  SAB_MOD       TEXT,
  CAR_MOD       TEXT,
  CA_MATURAL    INTEGER,
  CA_DEFLEXAO   INTEGER,
  CA_BON        INTEGER,
  CA_OUT        TEXT,      -- kind of the CA_BON bonus: "Intuição", "Deflexão", "Velocidade", "Racial"
  RD            INTEGER,
  RD_TIPO       TEXT,
  RM            INTEGER,
  FORTITUDE     INTEGER,
  REFLEXOS      INTEGER,
  VONTADE       INTEGER,
  ND            REAL,
  ID_CLA        INTEGER,
  NIV_CLA       INTEGER,
  CLA           TEXT,
  PROG_CLAS     TEXT,
  PROG1_DE      INTEGER,
  PROG1_A       INTEGER,
  PROG2_DE      INTEGER,
  PROG2_A       INTEGER,
  PROG2_TM      TEXT,
  AMBIENTE      TEXT,
  CLIMA         TEXT,
  ORGANIZACAO   TEXT,
  ORG           TEXT,
  TENDENCIAF    TEXT,
  TENDENCIA1    TEXT,
  TENDENCIA2    TEXT,
  ID_PLN        INTEGER,
  MOEDAS        TEXT,
  BENS          TEXT,
  ITENS         TEXT,
  TESOUROS      TEXT,
  RACIAL        TEXT,
  DESCRICAO     TEXT,
  IDENTIFICAR   TEXT,
  ID_FON        INTEGER,
  PAGINA        TEXT,
  HUMANOIDE     TEXT,
  DATA_AT       TEXT
);
CREATE INDEX monstro_nome ON monstro(MONSTRO);
CREATE INDEX monstro_busca ON monstro(BUSCA);
CREATE INDEX monstro_tipo ON monstro(TIPO);

-- DADO containing "dx" is size dependent (taken from modelo_tm).
CREATE TABLE monstro_atq (
  ID        INTEGER PRIMARY KEY,
  ORD       INTEGER,
  ID_MON    INTEGER,
  ID_MOD    INTEGER,
  TIPO      TEXT,
  QTD       INTEGER,
  ID_ARM    INTEGER,
  BONUS     TEXT,
  BASE      TEXT,
  QTD_DADO  TEXT,
  DADO      TEXT,
  XFOR      REAL,
  MAGICO    TEXT,
  USA_BBA   TEXT,
  TAM_ARM   TEXT,     -- the weapon's own size when it is not made for its wielder's
  FOR_ARCO  INTEGER   -- a composite bow's Strength rating: the most Strength bonus its damage takes
);
CREATE INDEX monstro_atq_mon ON monstro_atq(ID_MON, ORD);
CREATE INDEX monstro_atq_mod ON monstro_atq(ID_MOD, ORD);

CREATE TABLE monstro_item (
  ID       INTEGER PRIMARY KEY,
  ID_ITEM  INTEGER,
  QTD      INTEGER,
  ID_MON   INTEGER,
  BONUS    INTEGER
);
CREATE INDEX monstro_item_mon ON monstro_item(ID_MON);

CREATE TABLE monstro_prc (
  ID           INTEGER PRIMARY KEY,
  ID_MON       INTEGER,
  ID_PRC       INTEGER,
  GRADUACAO    INTEGER,
  BONUS        INTEGER,
  TIPO         TEXT,
  MODIFICADOR  INTEGER
);
CREATE INDEX monstro_prc_mon ON monstro_prc(ID_MON);

-- A race's feats are read by ID_MON (never by ID).
CREATE TABLE monstro_tal (
  ID      INTEGER PRIMARY KEY,
  ID_MON  INTEGER,
  ID_MOD  INTEGER,
  ID_TAL  INTEGER,
  TIPO    TEXT
);
CREATE INDEX monstro_tal_mon ON monstro_tal(ID_MON);
CREATE INDEX monstro_tal_mod ON monstro_tal(ID_MOD);

CREATE TABLE monstro_pln (
  ID      INTEGER PRIMARY KEY,
  ID_PLN  INTEGER,
  ID_MON  INTEGER
);
CREATE INDEX monstro_pln_pln ON monstro_pln(ID_PLN);

-- Owner: creature (ID_MON), template (ID_MOD) or creature type/subtype (ID_STP).
CREATE TABLE especiais (
  ID           INTEGER PRIMARY KEY,
  ID_MON       INTEGER,
  ID_MOD       INTEGER,
  ID_STP       INTEGER,
  AQ           TEXT,
  NOME         TEXT,
  COMPLEMENTO  TEXT,
  TESTE        TEXT,
  HAB_CD       TEXT,
  EFEITO       TEXT,
  QTD_DADO     TEXT,
  DADO         TEXT,
  XFOR         REAL,
  TIPO         TEXT,
  BENEFICIOS   TEXT
);
CREATE INDEX especiais_mon ON especiais(ID_MON);
CREATE INDEX especiais_mod ON especiais(ID_MOD);
CREATE INDEX especiais_stp ON especiais(ID_STP);

-- TIPO_APLICA is a comma list of tipo ids with a leading and trailing comma (",3,7,").
CREATE TABLE modelo (
  ID            INTEGER PRIMARY KEY,
  MODELO        TEXT NOT NULL,
  BUSCA         TEXT,
  MONSTRO       TEXT,
  TIPO_APLICA   TEXT,
  TIPO          TEXT,
  SUBTIPO       TEXT,
  DV            TEXT,
  QTD_DV        INTEGER,
  FORCA         INTEGER,
  DESTREZA      INTEGER,
  CONSTITUICAO  INTEGER,
  INTELIGENCIA  INTEGER,
  SABEDORIA     INTEGER,
  CARISMA       INTEGER,
  FOR_MOD       TEXT,
  DES_MOD       TEXT,
  CON_MOD       TEXT,
  INT_MOD       TEXT,
  SAB_MOD       TEXT,
  CAR_MOD       TEXT,
  TAMANHO       TEXT,
  DESL_TERRA    TEXT,
  DESL_NADO     TEXT,
  DESL_ESCALA   TEXT,
  DESL_VOO      TEXT,
  TIPO_VOO      TEXT,
  TENDENCIAF    TEXT,
  TENDENCIA1    TEXT,
  TENDENCIA2    TEXT,
  AJUSTENIVEL   INTEGER,
  ND            REAL,
  RD            INTEGER,
  RD_TIPO       TEXT,
  RM            INTEGER,
  FORTITUDE     INTEGER,
  REFLEXOS      INTEGER,
  VONTADE       INTEGER,
  CA_MATURAL    INTEGER,
  CA_DEFLEXAO   INTEGER,
  CA_BON        INTEGER,
  CA_OUT        INTEGER,
  AMBIENTE      TEXT,
  CLIMA         TEXT,
  ORGANIZACAO   TEXT,
  BENEFICIOS    TEXT,
  DESCRICAO     TEXT,
  ID_FON        INTEGER,
  PAGINA        TEXT,
  TP            INTEGER,
  ID_MON_BASE   INTEGER
);
CREATE INDEX modelo_nome ON modelo(MODELO);

CREATE TABLE modelo_dv (
  ID           INTEGER PRIMARY KEY,
  ID_MOD       INTEGER NOT NULL,
  DV_I         INTEGER,
  DV_F         INTEGER,
  ND           REAL,
  RM           INTEGER,
  RD           INTEGER,
  RD_TIPO      TEXT,
  ID_HSM       INTEGER,
  QTD_DIA      TEXT,
  AQ           TEXT,
  QUAL_ESP     TEXT,
  COMPLEMENTO  TEXT,
  NOME         TEXT
);
CREATE INDEX modelo_dv_mod ON modelo_dv(ID_MOD);

-- A template whose challenge hangs on the hit dice alone: from DV_I to DV_F hit dice the
-- creature's challenge is ND, whatever the creature's own was.
CREATE TABLE modelo_nd (
  ID      INTEGER PRIMARY KEY,
  ID_MOD  INTEGER NOT NULL,
  DV_I    REAL NOT NULL,
  DV_F    REAL NOT NULL,
  ND      REAL NOT NULL
);
CREATE INDEX modelo_nd_mod ON modelo_nd(ID_MOD);

-- A template that rebuilds the hit dice: class levels go, the creature's own dice (at least
-- one) are multiplied by FATOR (the zombie doubles them, the skeleton keeps their number).
CREATE TABLE modelo_fator_dv (
  ID_MOD  INTEGER PRIMARY KEY,
  FATOR   INTEGER NOT NULL CHECK (FATOR >= 1)
);

-- Rows belong to a template (ID_MOD); ID_MON is there for the readers that ask by creature.
CREATE TABLE modelo_tm (
  ID          INTEGER PRIMARY KEY,
  ID_MOD      INTEGER,
  ID_MON      INTEGER,
  TAMANHO     TEXT,
  CA_MATURAL  INTEGER,
  OUTROS      TEXT,
  ID_ARM      INTEGER,
  QTD_DADO    TEXT,
  DADO        TEXT,
  XFOR        REAL
);
CREATE INDEX modelo_tm_mod ON modelo_tm(ID_MOD, TAMANHO);
CREATE INDEX modelo_tm_mon ON modelo_tm(ID_MON);

-- Saves are named FORT/REF/VON here (classe uses FORT/REFL/VONT, monstro FORTITUDE...).
CREATE TABLE tipo (
  ID         INTEGER PRIMARY KEY,
  NOME       TEXT NOT NULL,
  DV         TEXT,
  BBA        INTEGER DEFAULT 15,
  FORT       INTEGER,
  REF        INTEGER,
  VON        INTEGER,
  PRC        INTEGER,
  DESCRICAO  TEXT,
  ARM_LEV    TEXT,
  ND_DV      INTEGER,
  BUSCA      TEXT
);
CREATE INDEX tipo_nome ON tipo(NOME);

-- ID = the creature's id.
CREATE TABLE animal (
  ID              INTEGER PRIMARY KEY,
  TIPO_FAMILIAR   TEXT,
  NIVEL_FAMILIAR  INTEGER,
  TIPO_MONT       TEXT,
  PES             TEXT,
  VALOR           REAL
);

-- BUSCA holds an SQL condition on monstro for GUIA "Forma" and the ally sources, and a
-- benefit string for GUIA "Transformação" (never run as SQL).
CREATE TABLE forma (
  ID      INTEGER PRIMARY KEY,
  NOME    TEXT,
  GUIA    TEXT,
  BUSCA   TEXT,
  METODO  TEXT,
  ID_TAL  INTEGER,
  ID_MAG  INTEGER,
  ID_FON  INTEGER,
  PAGINA  TEXT
);

-- Actions, reference lists and settings --------------------------------------------------

-- Ids 1..430; 1..11 are category roots. RAIZ: 1..3 depth of a sub-group heading,
-- 0/NULL for a leaf action (read as a flag by the action tree, as a depth by the browser).
CREATE TABLE acoes (
  ID            INTEGER PRIMARY KEY,
  ACAO          TEXT NOT NULL,
  BUSCA         TEXT,
  RAIZ          INTEGER,
  ID_ACAO_RAIZ  INTEGER,
  TEMPO         TEXT,
  OPORTUNIDADE  TEXT,
  BENEFICIOS    TEXT,
  MAX           TEXT,
  CD            TEXT,
  AUTOMACAO     INTEGER,
  TIPO          TEXT,
  BUF_DEBUF     TEXT,
  ID_PRC        INTEGER,
  DESCRICAO     TEXT,
  ID_FON        INTEGER,
  PAGINA        TEXT
);
CREATE INDEX acoes_raiz ON acoes(ID_ACAO_RAIZ);

-- LISTA "Mecânica de Jogo" = help topic; anything else = an organisation kind.
CREATE TABLE listas (
  ID         INTEGER PRIMARY KEY,
  NOME       TEXT,
  BUSCA      TEXT,
  LISTA      TEXT,
  ID_FON     INTEGER,
  PAGINA     TEXT,
  ID_CEN     INTEGER,
  DESCRICAO  TEXT
);
CREATE INDEX listas_lista ON listas(LISTA);

CREATE TABLE divindade (
  ID          INTEGER PRIMARY KEY,
  NOME        TEXT NOT NULL,
  BUSCA       TEXT,
  ID_CEN      INTEGER,
  ID_FON      INTEGER,
  PAGINA      TEXT,
  LISTA       TEXT,
  POSTOT      TEXT,
  POSTOI      INTEGER,
  PLANTEAO    TEXT,
  ID_PLN      INTEGER,
  TENDENCIA1  TEXT,
  TENDENCIA2  TEXT,
  TENDENCIAS  TEXT,
  ASPECTO     TEXT,
  SIMBOLO     TEXT,
  ID_ARM      INTEGER,
  DESCRICAO   TEXT
);

CREATE TABLE divdom (
  ID         INTEGER PRIMARY KEY,
  ID_DIV     INTEGER,
  ID_DOM     INTEGER,
  DOMINIO    TEXT,
  DIVINDADE  TEXT
);
CREATE TABLE divrac (
  ID       INTEGER PRIMARY KEY,
  ID_DIV   INTEGER,
  MONSTRO  TEXT
);
-- The class-name column is spelled CALSSE: that is the name the readers use.
CREATE TABLE divcla (
  ID      INTEGER PRIMARY KEY,
  ID_DIV  INTEGER,
  CALSSE  TEXT
);

CREATE TABLE planos (
  ID         INTEGER PRIMARY KEY,
  PLANO      TEXT NOT NULL,
  BUSCA      TEXT,
  NOME       TEXT,
  TIPO       TEXT,
  TEMPO      TEXT,
  TAMANHO    TEXT,
  GRAVIDADE  TEXT,
  TENDENCIA  TEXT,
  ID_FON     INTEGER,
  ID_CEN     INTEGER,
  PAGINA     TEXT,
  DESCRICAO  TEXT
);

-- Month keys are the pt-BR short month names; ZONA_CLIMATICA is matched exactly
-- ("Clima Polar " keeps its trailing blank).
CREATE TABLE climatempo (
  ID              INTEGER PRIMARY KEY,
  ZONA_CLIMATICA  TEXT NOT NULL,
  DESCRICAO       TEXT,
  NJAN INTEGER, NFEV INTEGER, NMAR INTEGER, NABR INTEGER, NMAI INTEGER, NJUN INTEGER,
  NJUL INTEGER, NAGO INTEGER, NSET INTEGER, NOUT INTEGER, NNOV INTEGER, NDEZ INTEGER,
  SJAN INTEGER, SFEV INTEGER, SMAR INTEGER, SABR INTEGER, SMAI INTEGER, SJUN INTEGER,
  SJUL INTEGER, SAGO INTEGER, SSET INTEGER, SOUT INTEGER, SNOV INTEGER, SDEZ INTEGER,
  CJAN INTEGER, CFEV INTEGER, CMAR INTEGER, CABR INTEGER, CMAI INTEGER, CJUN INTEGER,
  CJUL INTEGER, CAGO INTEGER, CSET INTEGER, COUT INTEGER, CNOV INTEGER, CDEZ INTEGER
);

-- Playable races: race data joined with its creature row and its racial class. The ability
-- flags (FOR_MOD ... CAR_MOD) are carried too, since the race record is tested for them.
CREATE VIEW vracas AS
SELECT r.ID            AS ID,
       r.RACA          AS RACA,
       r.TP            AS TP,
       r.NEP           AS NEP,
       coalesce(r.ID_FON, m.ID_FON) AS ID_FON,
       coalesce(r.PAGINA, m.PAGINA) AS PAGINA,
       r.ID_MON        AS ID_MON,
       r.ID_CLA        AS ID_CLA,
       m.QTD_DV        AS QTD_DV,
       m.DV            AS DV,
       r.ID_RAC_OR     AS ID_RAC_OR,
       m.TIPO          AS TIPO,
       m.SUBTIPO       AS SUBTIPO,
       m.TAMANHO       AS TAMANHO,
       m.ESPACO        AS ESPACO,
       m.ALCANCE       AS ALCANCE,
       m.BIPEDE        AS BIPEDE,
       m.AJUSTENIVEL   AS AJUSTENIVEL,
       m.FORCA         AS FORCA,
       m.DESTREZA      AS DESTREZA,
       m.CONSTITUICAO  AS CONSTITUICAO,
       m.INTELIGENCIA  AS INTELIGENCIA,
       m.SABEDORIA     AS SABEDORIA,
       m.CARISMA       AS CARISMA,
       m.FOR_MOD       AS FOR_MOD,
       m.DES_MOD       AS DES_MOD,
       m.CON_MOD       AS CON_MOD,
       m.INT_MOD       AS INT_MOD,
       m.SAB_MOD       AS SAB_MOD,
       m.CAR_MOD       AS CAR_MOD,
       m.CA_MATURAL    AS CA_MATURAL,
       m.CA_BON        AS CA_BON,
       m.CA_DEFLEXAO   AS CA_DEFLEXAO,
       m.DESL_TERRA    AS DESL_TERRA,
       m.DESL_NADO     AS DESL_NADO,
       m.DESL_ESCALA   AS DESL_ESCALA,
       m.DESL_VOO      AS DESL_VOO,
       m.DESL_ESCAVA   AS DESL_ESCAVA,
       m.TIPO_VOO      AS TIPO_VOO,
       coalesce(r.RACIAL, m.RACIAL) AS RACIAL,
       m.RD            AS RD,
       m.RD_TIPO       AS RD_TIPO,
       m.RM            AS RM,
       m.TENDENCIA1    AS TENDENCIA1,
       m.TENDENCIA2    AS TENDENCIA2,
       m.TENDENCIAF    AS TENDENCIAF,
       m.ID_PLN        AS ID_PLN,
       m.AMBIENTE      AS AMBIENTE,
       m.CLIMA         AS CLIMA,
       m.ORGANIZACAO   AS ORGANIZACAO,
       m.ND            AS ND,
       m.DESCRICAO     AS DESCRICAO,
       c.BBA           AS BBA,
       c.FORT          AS FORT,
       c.REFL          AS REFL,
       c.VONT          AS VONT,
       c.PRC_NIV       AS PRC_NIV,
       c.ARM_SIM       AS ARM_SIM,
       c.ARM_COM       AS ARM_COM,
       c.ARM_LEV       AS ARM_LEV,
       c.ARM_MED       AS ARM_MED,
       c.ARM_PES       AS ARM_PES,
       c.ESCUDOS       AS ESCUDOS,
       r.ID_CLAFAV1    AS ID_CLAFAV1,
       r.ID_CLAFAV2    AS ID_CLAFAV2,
       r.ID_CLAFAVF    AS ID_CLAFAVF,
       coalesce(r.BUSCA, lower(r.RACA)) AS BUSCA
  FROM raca r
  LEFT JOIN monstro m ON m.ID = r.ID_MON
  LEFT JOIN classe c ON c.ID = r.ID_CLA;

-- Working tables written by the program -------------------------------------------------

-- One row (ID 1): the last update row applied and when.
CREATE TABLE controle (
  ID       INTEGER PRIMARY KEY,
  ID_ATU   INTEGER,
  DATA_AT  TEXT
);
INSERT INTO controle (ID, ID_ATU, DATA_AT) VALUES (1, NULL, NULL);

-- Benefit rows of player characters and their shapes (beneficios) and of creatures and
-- allies (benmon). One integer column per bonus-type code (bonus.ABREV).
CREATE TABLE beneficios (
  ID      INTEGER PRIMARY KEY,
  ID_PM   TEXT NOT NULL,
  TIPO    TEXT NOT NULL,
  ID_TP   INTEGER NOT NULL DEFAULT 1,
  BFC     TEXT NOT NULL,
  ID_CMP  INTEGER NOT NULL DEFAULT 0,
  ORG     TEXT,
  ALQ INTEGER, ARD INTEGER, ATR INTEGER, COB INTEGER, COM INTEGER, CUM INTEGER,
  DEB INTEGER, DEF INTEGER, DIS INTEGER, EQP INTEGER, ESC INTEGER, ESQ INTEGER,
  "INÇ" INTEGER, INE INTEGER, MEL INTEGER, MER INTEGER, MOR INTEGER, MOV INTEGER,
  NAT INTEGER, NCL INTEGER, NTM INTEGER, PER INTEGER, POS INTEGER, PRE INTEGER,
  PRF INTEGER, RAC INTEGER, RES INTEGER, SAG INTEGER, SIN INTEGER, SOR INTEGER,
  TAM INTEGER, VEL INTEGER, VER INTEGER, ESM INTEGER, OUT INTEGER, DBT INTEGER,
  DBP INTEGER,
  UNIQUE (ID_PM, TIPO, ID_TP, ID_CMP, BFC)
);
CREATE INDEX beneficios_cmp ON beneficios(ID_CMP);

CREATE TABLE benmon (
  ID      INTEGER PRIMARY KEY,
  ID_PM   TEXT NOT NULL,
  TIPO    TEXT NOT NULL,
  ID_TP   INTEGER NOT NULL DEFAULT 1,
  BFC     TEXT NOT NULL,
  ID_CMP  INTEGER NOT NULL DEFAULT 0,
  ORG     TEXT,
  ALQ INTEGER, ARD INTEGER, ATR INTEGER, COB INTEGER, COM INTEGER, CUM INTEGER,
  DEB INTEGER, DEF INTEGER, DIS INTEGER, EQP INTEGER, ESC INTEGER, ESQ INTEGER,
  "INÇ" INTEGER, INE INTEGER, MEL INTEGER, MER INTEGER, MOR INTEGER, MOV INTEGER,
  NAT INTEGER, NCL INTEGER, NTM INTEGER, PER INTEGER, POS INTEGER, PRE INTEGER,
  PRF INTEGER, RAC INTEGER, RES INTEGER, SAG INTEGER, SIN INTEGER, SOR INTEGER,
  TAM INTEGER, VEL INTEGER, VER INTEGER, ESM INTEGER, OUT INTEGER, DBT INTEGER,
  DBP INTEGER,
  UNIQUE (ID_PM, TIPO, ID_TP, ID_CMP, BFC)
);
CREATE INDEX benmon_cmp ON benmon(ID_CMP);

-- Each origin's contribution to one bonus-type column of a benefit row (beneficios_org for
-- beneficios, benmon_org for benmon): the column is recomputed from the contributions left
-- when one origin is taken back. Deleting a benefit row deletes its contributions.
CREATE TABLE beneficios_org (
  ID      INTEGER PRIMARY KEY,
  ID_BEN  INTEGER NOT NULL,
  ORIGEM  TEXT NOT NULL,
  BONUS   TEXT NOT NULL,
  VALOR   INTEGER NOT NULL
);
CREATE INDEX beneficios_org_ben ON beneficios_org(ID_BEN);
CREATE TRIGGER beneficios_apaga_org AFTER DELETE ON beneficios
BEGIN
  DELETE FROM beneficios_org WHERE ID_BEN = OLD.ID;
END;

CREATE TABLE benmon_org (
  ID      INTEGER PRIMARY KEY,
  ID_BEN  INTEGER NOT NULL,
  ORIGEM  TEXT NOT NULL,
  BONUS   TEXT NOT NULL,
  VALOR   INTEGER NOT NULL
);
CREATE INDEX benmon_org_ben ON benmon_org(ID_BEN);
CREATE TRIGGER benmon_apaga_org AFTER DELETE ON benmon
BEGIN
  DELETE FROM benmon_org WHERE ID_BEN = OLD.ID;
END;

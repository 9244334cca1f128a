#pragma once
// A local rules database for the browser's list page: data/schema.sql and a few rows of
// every listable kind, each with its BUSCA and source, over two settings. While it lives
// it is the data module's rules file.

#include "Consulta.h"
#include "FrmModulo.h"
#include "TabelasRegras.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

class RegrasLista {
public:
    RegrasLista()
    {
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        if (!schema.open(QIODevice::ReadOnly))
            ADD_FAILURE() << "schema.sql";
        Exec("BEGIN;" + schema.readAll() + Linhas() + "COMMIT;");
        TFrmModulo::PastaBanco() = pasta.path();
        Uteis::RecriaModulo();
        Uteis::LimpaCacheLookup();
        Uteis::LimpaCachesRegras();
    }
    ~RegrasLista()
    {
        delete FrmModulo;
        FrmModulo = nullptr;
        TFrmModulo::PastaBanco().clear();
        Uteis::LimpaCacheLookup();
        Uteis::LimpaCachesRegras();
    }
    RegrasLista(const RegrasLista &) = delete;
    RegrasLista &operator=(const RegrasLista &) = delete;

    // Runs statements on the file (the module reopens it on its next call).
    void Exec(const QByteArray &sql)
    {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(pasta.filePath("dd.dll").toUtf8().constData(), &db), SQLITE_OK);
        char *erro = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, &erro), SQLITE_OK) << (erro ? erro : "");
        sqlite3_free(erro);
        sqlite3_close(db);
        Uteis::RecriaModulo();
    }

    static QByteArray Linhas()
    {
        return R"(
insert into cenario (ID, CENARIO) values (1, 'Comum'), (2, 'Reinos Perdidos');
insert into fonte (ID, LIVRO, ID_CEN) values (1, 'Livro do Jogador', 1), (2, 'Guia dos Reinos', 2),
  (3, 'Livro dos Monstros', 1), (99, 'Personalizado', 0), (999, 'Diversos', 0);
insert into acoes (ID, ACAO, BUSCA, ID_ACAO_RAIZ, ID_FON, DESCRICAO) values
  (1, 'Agarrar', 'agarrar', 0, 1, 'Segurar o alvo.'), (2, 'Imobilizar', 'imobilizar', 1, 1, 'Prender.'),
  (3, 'Derrubar', 'derrubar', 0, 2, 'Ao chão.');
insert into item (ID, ITEM, BUSCA, CLASSIFICACAO, CLASSE, TIPO, TAMANHO, QTDD, DANO, MARGEM, DECISIVO, BASE, X,
  ID_FON, DESCRICAO, MAGICO, ESPACO, DESTREZA, BONUS) values
  (10, 'Espada Longa', 'espada longa', 'Arma', 'Comum', 'Cortante', 'Médio', 1, 'd8', 19, 2, 'CC', 1, 1, 'Lâmina.', 0, '', null, null),
  (11, 'Machado Grande', 'machado grande', 'Arma', 'Comum', 'Cortante', 'Grande', 1, 'd12', 20, 3, 'CC', 1, 1, 'Pesado.', 0, '', null, null),
  (12, 'Garra', 'garra', 'Arma', 'Natural', 'Cortante', 'Natural', 1, 'd4', 20, 2, 'CC', 1, 3, '', 0, '', null, null),
  (13, 'Corda de Seda', 'corda de seda', 'Equipamento', null, null, 'Médio', null, null, null, null, null, 1, 2, 'Corda.', 0, '', null, null),
  (14, 'Cota de Malha', 'cota de malha', 'Armadura Média', null, null, null, null, null, null, null, null, 1, 1, 'Anéis.', 0, 'Corpo', 2, 5),
  (15, 'Anel de Proteção', 'anel de protecao', 'Anel', null, null, null, null, null, null, null, null, 1, 999, 'Brilha.', 1, 'Dedo', null, null),
  (16, 'Item de Molde', 'item de molde', 'Anel', null, null, null, null, null, null, null, null, 0, 1, '', 0, '', null, null);
insert into classe (ID, CLASSE, BUSCA, TIPO, DV, BBA, FORT, REFL, VONT, MAG_TIPO, MOD_MAG_CD, PRC_NIV, ID_FON, DESCRICAO,
  PRE_REQUISITOS) values
  (1, 'Bárbaro', 'barbaro', 'Inicial', 'd12', 20, 12, 6, 6, '', '', 4, 1, 'Guerreiro da fúria.', ''),
  (2, 'Mago', 'mago', 'Inicial', 'd4', 10, 6, 6, 12, 'Arcanas', 'Int', 2, 1, 'Estudioso.', ''),
  (3, 'Berserker Frenético', 'berserker frenetico', 'Prestígio', 'd12', 20, 12, 6, 6, '', '', 2, 2, 'Entra em frenesi.', '<CLA>1|'),
  (4, 'Humanoide', 'humanoide', 'Raça', 'd8', 15, 6, 6, 6, '', '', 2, 1, '', '');
insert into talento (ID, TALENTO, BUSCA, TIPO, RESUMO, ID_FON, DESCRICAO) values
  (20, 'Fúria', 'furia', 'Classe', 'Fica furioso', 1, ''), (21, 'Esquiva', 'esquiva', 'Geral', '+1 na CA', 1, 'Desvia.'),
  (22, 'Ataque Poderoso', 'ataque poderoso', 'Geral', 'Troca ataque por dano', 2, 'Força.');
insert into classe_niv_tal (ID, ID_CLA, NIVEL, ID_TAL) values (1, 1, 1, 20), (2, 3, 2, 20);
insert into divindade (ID, NOME, BUSCA, TENDENCIA1, TENDENCIA2, TENDENCIAS, ID_ARM, PLANTEAO, ID_FON, DESCRICAO, ASPECTO) values
  (1, 'Pelor', 'pelor', 'N', 'B', 'NB,LB', 11, 'Elísio', 1, 'O sol.', 'Sol'),
  (2, 'Heironeous', 'heironeous', 'L', 'B', 'LB', 10, 'Celéstia', 2, 'O valor.', 'Valor');
insert into divrac (ID, ID_DIV, MONSTRO) values (1, 1, 'Humano'), (2, 2, 'Humano'), (3, 2, 'Elfo');
insert into divcla (ID, ID_DIV, CALSSE) values (1, 1, 'Clérigo'), (2, 2, 'Paladino');
insert into divdom (ID, ID_DIV, DOMINIO) values (1, 1, 'Sol'), (2, 2, 'Guerra');
insert into dominio (ID, DOMINIO, BUSCA, ID_FON, DESCRICAO) values (1, 'Sol', 'sol', 1, 'Luz.'), (2, 'Guerra', 'guerra', 2, 'Batalha.');
insert into escola (ID, ESCOLA, BUSCA, ID_FON, DESCRICAO) values (1, 'Abjuração', 'abjuracao', 1, ''),
  (5, 'Evocação', 'evocacao', 1, ''), (11, 'Coração de Ferro', 'coracao de ferro', 2, ''),
  (13, 'Dragão de Pedra', 'dragao de pedra', 2, ''), (20, 'Clarividência', 'clarividencia', 3, ''), (22, 'Psicocinese', 'psicocinese', 3, '');
insert into habilidades (ID, HABILIDADE, BUSCA, TIPO, ID_FON, DESCRICAO) values
  (1, 'Afiada', 'afiada', 'Arma', 1, 'Corta.'), (2, 'Fortificação', 'fortificacao', 'Armadura', 1, 'Protege.');
insert into magias (ID, MAGIA, BUSCA, FILTRO, ID_ESC, TESTE, RM, ALCANCE, FORMULACAO, ELEMENTO_TIPO, COMP_V, COMP_G, COMP_M,
  COMP_XP, RESUMO, ID_FON, DESCRICAO, MATERIAL) values
  (30, 'Bola de Fogo', 'bola de fogo', null, 5, 'Reflexos reduz à metade', 'Sim', 'Longo', '1 ação padrão', 'Fogo', 1, 1, 1, 0, 'Explosão', 1, 'Fogo.', 'Enxofre'),
  (31, 'Escudo Arcano', 'escudo arcano', 'Buff', 1, 'Nenhum', 'Não', 'Pessoal', '1 ação padrão', '', 1, 1, 0, 0, '+4 na CA', 1, 'Defesa.', ''),
  (32, 'Desejo Restrito', 'desejo restrito', '', 5, 'Nenhum', 'Sim', 'Veja o texto', '1 ação padrão', '', 1, 1, 0, 1, 'Quase tudo', 2, 'Poder.', ''),
  (33, 'Golpe da Montanha', 'golpe da montanha', 'Manobra', 13, 'Nenhum', 'Não', 'Corpo a corpo', '1 ação padrão', 'Golpe', 0, 0, 0, 0, '', 2, 'Impacto.', ''),
  (34, 'Postura do Ferro', 'postura do ferro', 'Manobra', 11, 'Nenhum', 'Não', 'Pessoal', '1 ação rápida', 'Postura', 0, 0, 0, 0, '', 2, 'Firme.', ''),
  (35, 'Esmagamento Mental', 'esmagamento mental', 'Psiônico', 20, 'Vontade anula', 'Sim', 'Médio (30 m)', '1 ação padrão', '', 0, 0, 0, 0, 'Dano mental', 3, 'Mente.', ''),
  (36, 'Contatar Mente', 'contatar mente', 'Psiônico', 22, 'Nenhum', 'Não', 'Toque', '1 ação padrão', '', 0, 0, 0, 100, 'Elo', 3, 'Elo.', '');
insert into magias_cla (ID, ID_MAG, ID_CLA, NIVEL) values (1, 30, 2, 3), (2, 31, 2, 1), (3, 32, 2, 7);
insert into materiais (ID, NOME, BUSCA, ID_FON, DESCRICAO) values (1, 'Adamante', 'adamante', 1, 'Duro.'), (2, 'Mitral', 'mitral', 2, 'Leve.');
insert into listas (ID, NOME, BUSCA, LISTA, ID_FON, DESCRICAO) values
  (1, 'Capacidade de Carga', 'capacidade de carga', 'Mecânica de Jogo', 1, 'Peso.'),
  (2, 'Ordem do Cajado', 'ordem do cajado', 'Organização', 2, 'Magos.');
insert into pericias (ID, PERICIA, BUSCA, ID_FON, DESCRICAO) values (1, 'Escalar', 'escalar', 1, 'Subir.'), (2, 'Ofícios', 'oficios', 1, 'Fazer.');
insert into planos (ID, PLANO, NOME, BUSCA, TIPO, TENDENCIA, GRAVIDADE, TEMPO, ID_FON, DESCRICAO) values
  (1, 'Elísio', 'Campos Abençoados', 'elisio', 'Exterior', 'NB', 'Normal', 'Normal', 1, 'Paz.'),
  (2, 'Plano Astral', 'Astral', 'plano astral', 'Transitivo', 'N', 'Sem', 'Atemporal', 1, 'Prata.');
insert into monstro (ID, MONSTRO, BUSCA, TIPO, TAMANHO, DV, RD, RM, ID_FON, DESL_VOO, TENDENCIA1, FORCA) values
  (1, 'Humano', 'humano', 'Humanoide', 'Médio', 'd8', 0, 0, 1, 0, 'N', 0),
  (2, 'Aasimar', 'aasimar', 'Extraplanar', 'Médio', 'd8', 5, 0, 1, 0, 'B', 0),
  (3, 'Drow', 'drow', 'Humanoide', 'Médio', 'd8', 0, 11, 2, 0, 'C', 0);
insert into raca (ID, ID_MON, RACA, TP, NEP, ID_FON, ID_CLA) values (1, 1, 'Humano', 1, 0, 1, 0), (2, 2, 'Aasimar', 2, 1, 1, 0),
  (3, 3, 'Drow', 2, 2, 2, 0);
insert into modelo (ID, MODELO, BUSCA, TIPO, DV, RD, RM, TP, ID_FON, DESCRICAO) values
  (1, 'Meio-Dragão', 'meio-dragao', 'Dragão', 'd10', 0, 0, 1, 3, 'Dragão.'),
  (2, 'Vampiro', 'vampiro', 'Morto-vivo', '', 10, 0, 2, 3, 'Sangue.'),
  (3, 'Celestial', 'celestial', 'Extraplanar', '', 0, 10, 3, 3, 'Céu.');
)";
    }

    QTemporaryDir pasta;
};

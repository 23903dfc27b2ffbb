"""placeholder"""


def build(files):
    pass
